// The text-file loader: reads a file once from start to end in pieces through the DOS services
// and cuts it into lines, keeping only the lines it stores and the piece in hand.
// The cutting is a pure function of the bytes so that it can be tested and measured on its own.
#include "frame/textfile.h"

#include <algorithm>

#include "formats/catalog_record.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_stream.h"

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
    // One open for the whole load: the file is read on from where the last piece ended.
    dos::FileStream file;
    if (!dos::OpenStream(file_name, file) || st.ErrorTrap > 0) {
        if (st.ErrorTrap <= 0) st.ErrorTrap = dos::Number(dos::DosError::FileNotFound);
        return;
    }
    mode = ChooseReadMode(file_name, mode, st.CommandLine);
    g_loader.ReadMode = mode;

    bool wait_box = file.length > kWaitBoxBytes;
    if (wait_box) WaitBox(0, 0, Msg(19));

    LineCutter cutter;
    cutter.mode = mode;
    cutter.max_lines = static_cast<std::size_t>(std::max(max_lines, 0));
    // Room for the lines the file can hold at most, so that the list is not moved as it grows
    // (bounded, as a file of short lines under a large cap would ask too much).
    lines.reserve(static_cast<std::size_t>(
        std::min<long long>({static_cast<long long>(cutter.max_lines), static_cast<long long>(file.length) + 1, 1 << 16})));
    std::string piece;
    bool more = true;
    while (more) {
        if (!dos::ReadPiece(file, kPieceBytes, piece) || st.ErrorTrap > 0) break;
        if (piece.empty()) {
            CutEnd(cutter, lines);
            break;
        }
        more = CutPiece(cutter, piece, lines);
    }
    dos::CloseStream(file);

    if (wait_box) CloseBox();
    g_loader.LineCount = static_cast<int>(lines.size());
    if (st.ErrorTrap == -1) st.ErrorTrap = 0;
}

std::string ExpandedText(const std::string& line, int mode) {
    return mode == kRecords ? formats::UnpackLine(line) : line;
}

std::string BlankMarks(std::string text) {
    for (char& ch : text)
        if (ch == '\xa9' || ch == '\xaa' || ch == '|') ch = ' ';
    return text;
}

std::string ShownText(const std::string& line, int mode) {
    if (mode != kRecords) return line;
    return BlankMarks(ExpandedText(line, mode));
}

}  // namespace frame
