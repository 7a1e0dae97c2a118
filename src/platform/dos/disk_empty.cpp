// Emptying the disk in a floppy drive, so that a catalog written disk by disk starts each disk
// from nothing: a disk of a set is its host directory, a FAT disk is formatted again.
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/state.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

// The letter of the drive (0: the current drive), upper case.
char LetterOf(char drive) {
    return drive ? static_cast<char>(std::toupper(static_cast<unsigned char>(drive))) : State().current;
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
    const char letter = LetterOf(drive);
    return DriveAt(letter).DiskHoldsFiles(letter);
}

bool EmptyDisk(char drive) {
    const char letter = LetterOf(drive);
    return DriveAt(letter).EmptyDisk(letter);
}

// A host folder is no disk to change.
bool HostFolder::DiskHoldsFiles(char /*letter*/) {
    return false;
}

bool HostFolder::EmptyDisk(char /*letter*/) {
    return true;
}

bool DiskSet::DiskHoldsFiles(char letter) {
    std::error_code ec;
    return !Entries(DriveRoot(letter), false, ec).empty();
}

bool DiskSet::EmptyDisk(char letter) {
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
