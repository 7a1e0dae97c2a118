// Reading a file once from its start to its end, one piece at a time: the file is opened and
// examined once and then read on, so that a file of any size costs one open and the memory of
// one piece.
#pragma once

#include <cstddef>
#include <string>

#include "platform/dos/unique_fd.h"

namespace dos {

struct FileStream {
    UniqueFd fd;            // the host file while it is open
    std::string fat_bytes;  // a file on a FAT drive (a floppy), read whole at open
    std::size_t fat_pos = 0;
    bool open = false;
    long long length = 0;  // the file's length at open

    FileStream() = default;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream();
};

// Opens the file for input as ProbeFile does; reports 53/76/71/75 when that fails.
bool OpenStream(const std::string& dos_path, FileStream& stream);
// The next piece of at most count bytes, empty at the end of the file; false (and reported) when
// the read failed.
bool ReadPiece(FileStream& stream, std::size_t count, std::string& piece);
void CloseStream(FileStream& stream);

}  // namespace dos
