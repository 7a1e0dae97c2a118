// A file looked up once for several steps (converting many files): the path is resolved and the
// file examined once, and the steps below work on what was found, reporting as the path forms do.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace dos {

struct FileRef {
    std::string dos_path;
    std::string host;     // "" when the path does not resolve or is on a FAT drive
    bool exists = false;  // a file, not a directory
    long long length = 0;
    int attributes = 0;  // as GetAttributes, when asked for
    long long mtime_sec = 0, mtime_nsec = 0;
    unsigned mode = 0;
};
FileRef LookUpFile(const std::string& dos_path, bool with_attributes = false);  // silent
bool ReadFile(const FileRef& file, std::string& bytes);
// The same read without reporting, safe on any thread: 0, or the DOS error number; -1 for a
// file on a FAT drive, which only ReadFile reads.
int ReadFileSilently(const FileRef& file, std::string& bytes);
// Reads the file from its start in pieces of at most `piece` bytes, each handed to take until
// take returns false or the file ends; buffer holds the piece and is kept for the next call.
// Silent and safe on any thread as ReadFileSilently (-1 for a file on a FAT drive). length, when
// given, gets the file's length at the open.
// The readers of description files, which use only part of a long file or scan it once, read
// a file longer than kReadWhole in pieces of kReadPiece; memory stays the same for any file.
inline constexpr std::size_t kReadWhole = std::size_t{1} << 20;
inline constexpr std::size_t kReadPiece = std::size_t{256} << 10;
int ReadFileInPieces(const FileRef& file, std::size_t piece, std::string& buffer,
                     const std::function<bool(std::string_view)>& take, long long* length = nullptr);
bool WriteFile(const FileRef& file, const std::string& bytes);
// A whole-file write prepared on the program's thread and carried out on another (converting
// many files). PrepareWrite checks the target as WriteFile does, silently; WritePrepared writes
// it from any thread, silently; CompleteWrite, back on the program's thread, takes note of the
// written file. A write not ready (a FAT drive, a disk set, write faults being injected, a
// failed check) or failed has written nothing: WriteFile then writes and reports as usual.
struct PreparedWrite {
    std::string host, dir;
    bool exists = false;  // an old file is replaced: the new one goes beside it and over it
    unsigned mode = 0;    // the old file's permission bits
    bool flush = true, batch = false;
    bool ready = false;
};
PreparedWrite PrepareWrite(const FileRef& file);
bool WritePrepared(const PreparedWrite& plan, const std::string& bytes);
void CompleteWrite(const PreparedWrite& plan);
// Records the attributes for the file as it was when looked up: a change made to it since then
// still counts as archive-set.
bool SetAttributes(const FileRef& file, int attributes);

}  // namespace dos
