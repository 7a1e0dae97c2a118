// Drives that hold a FAT file system (floppy image files or a real floppy drive), worked on
// through the mtools programs. The file and command stand-ins hand a path on such a drive to
// these functions; failures follow the stand-ins' convention (reported through Fail, or
// returned as DOS error numbers by the functions the in-process commands use).
#pragma once

#include <string>
#include <vector>

#include "platform/dos/directory.h"

namespace dos {

bool IsFatDrive(char letter);
bool OnFatDrive(const std::string& dos_path);  // the path's drive (or the current one) is FAT
// "" when mtools can be run, else the message that names the missing package.
std::string FatToolsProblem();
// At start-up: tells on stderr when DEVICES.INI names a FAT drive but mtools is missing.
void WarnMissingFatTools();

// Public file services on a FAT drive (same contracts as in files.h).
bool FatFileExists(const std::string& dos_path);
bool FatDirExists(const std::string& dos_path);
bool FatProbeFile(const std::string& dos_path);
long long FatFileLength(const std::string& dos_path);
bool FatReadFile(const std::string& dos_path, std::string& bytes);
bool FatWriteFile(const std::string& dos_path, const std::string& bytes);
bool FatAppendFile(const std::string& dos_path, const std::string& bytes);
bool FatDeleteFile(const std::string& dos_path);
bool FatMakeDir(const std::string& dos_path);
bool FatReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes);
bool FatWriteAt(const std::string& dos_path, long long pos, const std::string& bytes);
long long FatDiskFree(char letter);        // free clusters times cluster size
long long FatAllocationUnit(char letter);  // cluster size in bytes
std::string FatVolumeLabel(char letter);
// Whether the root of the disk in the drive lists any entry; silent (false when unreadable).
bool FatDiskHoldsFiles(char letter);
// A new, empty file system on the disk in the drive (files and label gone).
bool FatFormatAgain(char letter);
std::vector<DirEntry> FatListDir(const std::string& dos_pattern);

// For the in-process commands: DOS error numbers returned, nothing reported.
// Entries of a pattern (a directory alone: all its entries) and the directory's DOS name.
int FatList(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string& dir_dos);
// Copies a host file onto a DOS file path of a FAT drive (date kept; verify reads it back:
// -2 when the copy differs).
int FatCopyIn(const std::string& host_file, const std::string& dos_target, bool verify);
int FatMakeDirs(const std::string& dos_dir);  // the directory and the missing ones above it
int FatSetLabel(char letter, const std::string& label);
int FatChangeDir(const std::string& dos_dir);

}  // namespace dos
