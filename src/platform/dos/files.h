// Whole files by DOS path: existence, reading, replacing, appending, positioned reads and
// writes, deleting, renaming, directories. Failures are reported as errors.h says.
#pragma once

#include <string>

namespace dos {

bool FileExists(const std::string& dos_path);  // silent
bool DirExists(const std::string& dos_path);   // silent
// A regular file (symbolic links followed): not a directory, FIFO or device, which opening or
// writing could wait on for ever. Silent.
bool IsRegularFile(const std::string& dos_path);
// Opening for input, as BASIC's OPEN ... FOR INPUT: reports 53/76/71 when it fails.
bool ProbeFile(const std::string& dos_path);
long long FileLength(const std::string& dos_path);               // -1 and reports when missing
bool ReadFile(const std::string& dos_path, std::string& bytes);  // whole file, binary
// Replaces the file as a whole: the new content goes to a file beside it, which replaces the
// old one only when it is complete, so a failed write leaves the old file as it was.
bool WriteFile(const std::string& dos_path, const std::string& bytes);
// A write failing part-way leaves the file as it was (AppendFile and WriteAt too).
bool AppendFile(const std::string& dos_path, const std::string& bytes);
bool CreateEmpty(const std::string& dos_path);
bool DeleteFile(const std::string& dos_path);                     // reports 53 when missing
bool RenameFile(const std::string& from, const std::string& to);  // 58 when target exists
bool MakeDir(const std::string& dos_path);
// Reads count bytes from 1-based position pos; fewer at the end of the file.
bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes);
// Writes bytes over the file from 1-based position pos; the file's length unchanged otherwise.
bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes);

}  // namespace dos
