// Cutting a file's bytes into lines in the three read modes. Pure functions: the loader feeds
// them the pieces it reads, tests and benchmarks feed them bytes directly.
#include <algorithm>

#include "frame/textfile.h"
#include "platform/cp437.h"

namespace frame {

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

}  // namespace frame
