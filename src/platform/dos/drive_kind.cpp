// Which kind of drive a letter names, from its mapping: one instance of each kind serves every
// drive of that kind, since a drive's state (root, disk in the drive, image) is in the drive table.
#include "platform/dos/drive_kind.h"

#include "platform/dos/state.h"

namespace dos {

DriveKind& DriveAt(char letter) {
    static HostFolder host_folder;
    static DiskSet disk_set;
    static FatDisk fat_disk;
    const Drive* d = DriveNamed(letter);
    if (!d || !d->mapped) return host_folder;
    if (d->fat != FatKind::kNone) return fat_disk;
    return d->pattern.empty() ? static_cast<DriveKind&>(host_folder) : disk_set;
}

DriveKind& DriveOf(const std::string& dos_path) {
    return DriveAt(DriveLetterOf(dos_path));
}

}  // namespace dos
