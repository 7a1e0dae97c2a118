// The text-file loader: reads a file in pieces through the DOS services and cuts it into lines.
// The cutting is a pure function of the bytes so that it can be tested and measured on its own.
#include "frame/textfile.h"

#include <algorithm>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"

namespace frame {

namespace {
LoaderCounters g_loader;
RecordExpander g_expander = nullptr;
}  // namespace

LoaderCounters& Loader() {
    return g_loader;
}

void SetRecordExpander(RecordExpander expander) {
    g_expander = expander;
}

bool CutPiece(LineCutter& c, std::string_view piece, std::vector<std::string>& lines) {
    if (lines.size() >= c.max_lines) return false;
    c.rest.append(piece);
    std::size_t start = 0;
    if (c.mode == kFixedPieces) {
        while (c.rest.size() - start >= kPieceWidth && lines.size() < c.max_lines) {
            lines.emplace_back(c.rest, start, kPieceWidth);
            start += kPieceWidth;
        }
    } else {
        const std::string_view sep = c.mode == kRecords ? std::string_view("\xff", 1) : "\r\n";
        std::size_t from = c.scan;
        while (lines.size() < c.max_lines) {
            std::size_t at = c.rest.find(sep, from);
            if (at == std::string::npos) break;
            lines.emplace_back(c.rest, start, at - start);
            start = at + sep.size();
            from = start;
        }
        // A CR at the very end may still meet its LF in the next piece.
        c.scan = std::max(start, c.rest.size() >= sep.size() - 1 ? c.rest.size() - (sep.size() - 1) : 0);
    }
    c.rest.erase(0, start);
    c.scan -= std::min(c.scan, start);
    return lines.size() < c.max_lines;
}

void CutEnd(LineCutter& c, std::vector<std::string>& lines) {
    if (c.mode == kFixedPieces && !c.rest.empty() && lines.size() < c.max_lines) lines.push_back(c.rest);
    c.rest.clear();
    c.scan = 0;
}

std::vector<std::string> CutLines(std::string_view data, int mode, std::size_t max_lines) {
    std::vector<std::string> lines;
    LineCutter c;
    c.mode = mode;
    c.max_lines = max_lines;
    for (std::size_t at = 0; at < data.size(); at += kPieceBytes)
        if (!CutPiece(c, data.substr(at, kPieceBytes), lines)) return lines;
    CutEnd(c, lines);
    return lines;
}

int ChooseReadMode(const std::string& file_name, int mode, const std::string& command_line) {
    if (mode != -1) return mode;
    // The extension is taken from the file name itself, so a dot in a directory name does not
    // count.
    std::string name = cp437::Upper(file_name);
    std::size_t slash = name.find_last_of("\\/:");
    name = slash == std::string::npos ? name : name.substr(slash + 1);
    std::size_t dot = name.find('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    mode = kFixedPieces;
    if (ext == ".KAT") mode = kRecords;
    if (std::string(".TXT.DOC.DOK.ASC.BAT").find(ext) != std::string::npos) mode = kTextLines;
    if (command_line.find("/SEQ") != std::string::npos) mode = kTextLines;
    if (command_line.find("/BIN") != std::string::npos) mode = kFixedPieces;
    if (command_line.find("/VLX") != std::string::npos) mode = kRecords;
    return mode;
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
    if (mode != kRecords || !g_expander) return line;
    return g_expander(line);
}

std::string ShownText(const std::string& line, int mode) {
    if (mode != kRecords) return line;
    std::string text = ExpandedText(line, mode);
    for (char& ch : text)
        if (ch == '\xa9' || ch == '\xaa' || ch == '|') ch = ' ';
    return text;
}

}  // namespace frame
