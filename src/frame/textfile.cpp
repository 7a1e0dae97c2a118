// The text-file loader: reads a file in pieces through the DOS services and cuts it into lines.
// The cutting is a pure function of the bytes so that it can be tested and measured on its own.
#include "frame/textfile.h"

#include <algorithm>

#include "build/coding.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace frame {

namespace {
LoaderCounters g_loader;
}  // namespace

LoaderCounters& Loader() {
    return g_loader;
}

void LoadTextFile(const std::string& file_name, int mode, int max_lines, std::vector<std::string>& lines) {
    auto& st = F();
    lines.clear();
    g_loader.LineCount = 0;
    g_loader.LineLimit = max_lines;
    ArmTrap();
    long long length = dos::FileLength(file_name);
    if (st.ErrorTrap > 0 || length < 0) {
        if (st.ErrorTrap <= 0) st.ErrorTrap = 53;
        return;
    }
    mode = ChooseReadMode(file_name, mode, st.CommandLine);
    g_loader.ReadMode = mode;

    bool wait_box = length > kWaitBoxBytes;
    if (wait_box) WaitBox(0, 0, Msg(19));

    LineCutter cutter;
    cutter.mode = mode;
    cutter.max_lines = static_cast<std::size_t>(std::max(max_lines, 0));
    std::string piece;
    bool more = true;
    for (long long pos = 1; more && pos <= length; pos += kPieceBytes) {
        if (!dos::ReadAt(file_name, pos, kPieceBytes, piece) || st.ErrorTrap > 0) break;
        more = CutPiece(cutter, piece, lines);
    }
    if (more && st.ErrorTrap <= 0) CutEnd(cutter, lines);

    if (wait_box) CloseBox();
    g_loader.LineCount = static_cast<int>(lines.size());
    if (st.ErrorTrap == -1) st.ErrorTrap = 0;
}

std::string ExpandedText(const std::string& line, int mode) {
    return mode == kRecords ? catbuild::UnpackLine(line) : line;
}

std::string ShownText(const std::string& line, int mode) {
    if (mode != kRecords) return line;
    std::string text = ExpandedText(line, mode);
    for (char& ch : text)
        if (ch == '\xa9' || ch == '\xaa' || ch == '|') ch = ' ';
    return text;
}

}  // namespace frame
