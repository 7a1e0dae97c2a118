// The sequential piece reader: one open and one fstat per file, then read() until the end.
#include "platform/dos/file_stream.h"

#include <algorithm>
#include <utility>

#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/state.h"

namespace dos {

FileStream::~FileStream() {
    CloseStream(*this);
}

bool OpenStream(const std::string& dos_path, FileStream& s) {
    CloseStream(s);
    return DriveOf(dos_path).OpenStream(dos_path, s);
}

bool HostFolder::OpenStream(const std::string& dos_path, FileStream& s) {
    std::string host;
    if (int err = Resolve(dos_path, host)) {
        Fail(err);
        return false;
    }
    // Opened as the other reads open a file: a directory, a FIFO or a device is refused.
    UniqueFd fd;
    if (int err = OpenRegular(host, fd, false, &s.length)) {
        ReportReadError(dos_path, err);
        return false;
    }
    s.fd = std::move(fd);
    s.open = true;
    return true;
}

bool ReadPiece(FileStream& s, std::size_t count, std::string& piece) {
    piece.clear();
    if (!s.open) return true;
    if (!s.fd.IsOpen()) {
        std::size_t n = std::min(count, s.fat_bytes.size() - s.fat_pos);
        piece.assign(s.fat_bytes, s.fat_pos, n);
        s.fat_pos += n;
        return true;
    }
    piece.resize(count);
    int err = 0;
    piece.resize(ReadUpTo(s.fd.Get(), piece.data(), count, -1, err));
    if (err) {
        piece.clear();
        Fail(err);
        return false;
    }
    return true;
}

void CloseStream(FileStream& s) {
    s.fd.Reset();
    s.fat_bytes.clear();
    s.fat_bytes.shrink_to_fit();
    s.fat_pos = 0;
    s.open = false;
}

}  // namespace dos
