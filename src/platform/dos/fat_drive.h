// Drives that hold a FAT file system (floppy image files or a real floppy drive), worked on
// through the mtools programs; their file and command services are those of FatDisk
// (drive_kind.h). Failures follow the services' convention (reported through Fail, or returned as
// DOS error numbers by the services the in-process commands use).
#pragma once

#include <string>

namespace dos {

bool IsFatDrive(char letter);
// "" when mtools can be run, else the message that names the missing package.
std::string FatToolsProblem();
// At start-up: tells on stderr when DEVICES.INI names a FAT drive but mtools is missing.
void WarnMissingFatTools();

}  // namespace dos
