// Emptying the disk in a floppy drive, so that a catalog written disk by disk starts each disk
// from nothing: a disk of a set is its host directory, a FAT disk is formatted again.
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/state.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

// The drive of a disk set or a FAT drive, else nullptr.
const Drive* DiskDrive(char drive, char& letter) {
    letter = drive ? static_cast<char>(std::toupper(static_cast<unsigned char>(drive))) : State().current;
    const Drive* d = DriveNamed(letter);
    return d && d->mapped && (d->fat != FatKind::kNone || !d->pattern.empty()) ? d : nullptr;
}

// The entries of a disk-set directory; the bookkeeping files (attributes, label) hold no data
// and count only when asked for. A missing directory is an empty disk.
std::vector<fs::path> Entries(const std::string& root, bool bookkeeping_too, std::error_code& ec) {
    std::vector<fs::path> out;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (bookkeeping_too || (name != kAttrFile && name != kLabelFile)) out.push_back(it->path());
    }
    if (ec == std::errc::no_such_file_or_directory) ec.clear();
    return out;
}

}  // namespace

bool DiskHoldsFiles(char drive) {
    char letter = 0;
    const Drive* d = DiskDrive(drive, letter);
    if (!d) return false;
    if (d->fat != FatKind::kNone) return FatDiskHoldsFiles(letter);
    std::error_code ec;
    return !Entries(DriveRoot(letter), false, ec).empty();
}

bool EmptyDisk(char drive) {
    char letter = 0;
    const Drive* d = DiskDrive(drive, letter);
    if (!d) return true;
    if (d->fat != FatKind::kNone) return FatFormatAgain(letter);
    std::error_code ec;
    // remove_all takes a symbolic link away, not what it points to.
    for (const fs::path& p : Entries(DriveRoot(letter), true, ec))
        if (!ec) fs::remove_all(p, ec);
    ForgetHostPaths();
    if (ec) {
        Fail(ErrorFromErrno(ec.value()));
        return false;
    }
    return true;
}

}  // namespace dos
