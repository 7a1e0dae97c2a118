// The windowed marker search and the byte-wise reads and writes behind the colour editor's
// load and save. The search looks at windows of search length + 60 bytes starting at byte 1 and
// then at every multiple of 60, so neighbouring windows overlap by more than the search text;
// the file itself is read in large pieces and the windows are cut from those.
#include "colours/patch.h"

#include <algorithm>

#include "frame/errors.h"
#include "frame/state.h"
#include "platform/dos/files.h"

namespace colours {

namespace {

constexpr long kWindowStep = 60;
constexpr long kChunk = 1L << 20;  // bytes read from the file at a time

// Runs op with the error trap armed; true when no error was caught. Leaves the trap idle.
template <typename Op>
bool Trapped(Op op) {
    frame::ArmTrap();
    op();
    bool ok = !frame::TrapCaught();
    frame::F().ErrorTrap = 0;
    return ok;
}

}  // namespace

int FileCheck(const std::string& file_name) {
    if (frame::TrimRight(file_name).empty()) return kFileNameBlank;
    if (!dos::IsRegularFile(file_name) && dos::FileExists(file_name)) return kFileNotRegular;
    if (!Trapped([&] { dos::ProbeFile(file_name); })) return kFileOpenFailed;
    return kFileOk;
}

int FindInFile(const std::string& file_name, long& position, const std::string& search) {
    position = 0;
    int status = FileCheck(file_name);
    if (status != kFileOk) return status;

    long long length = 0;
    if (!Trapped([&] { length = dos::FileLength(file_name); }) || length < 0) return kFileOpenFailed;
    const long long m = static_cast<long long>(search.size());
    const long long window = m + kWindowStep;

    // buffer holds the file's bytes from buffer_start (1-based) on.
    std::string buffer;
    long long buffer_start = 1;
    bool read_ok = true;
    for (long long s = 1; s <= length; s = (s == 1 ? kWindowStep : s + kWindowStep)) {
        long long end = std::min(length, s + window - 1);  // last byte of this window
        if (s < buffer_start || end >= buffer_start + static_cast<long long>(buffer.size())) {
            buffer_start = s;
            buffer.clear();
            read_ok =
                Trapped([&] { dos::ReadAt(file_name, s, std::max<long long>(kChunk, window), buffer); });
            if (!read_ok || buffer.empty()) break;
        }
        std::size_t from = static_cast<std::size_t>(s - buffer_start);
        std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(end - s + 1), buffer.size() - from);
        std::string_view view(buffer.data() + from, count);
        std::size_t i = view.find(search);
        if (i != std::string_view::npos) {
            position = static_cast<long>(s + static_cast<long long>(i));
            break;
        }
    }
    return read_ok ? kFileOk : kFileOpenFailed;
}

void ReadAt(const std::string& file_name, long position, int count, std::string& text) {
    text.clear();
    if (position == 0 || count <= 0) return;
    Trapped([&] { dos::ReadAt(file_name, position, count, text); });
}

bool WriteAt(const std::string& file_name, long position, const std::string& text) {
    if (position == 0) return true;
    return Trapped([&] { dos::WriteAt(file_name, position, text); });
}

}  // namespace colours
