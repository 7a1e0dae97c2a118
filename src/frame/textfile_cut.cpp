// Cutting a file's bytes into lines in the three read modes. Pure functions: the loader feeds
// them the pieces it reads, tests and benchmarks feed them bytes directly.
#include <algorithm>
#include <cstring>

#include "formats/capitals.h"
#include "formats/line_end.h"
#include "frame/textfile.h"

namespace frame {

namespace {

// Adds bytes to the line being collected, up to the cap.
void Collect(LineCutter& c, std::string_view bytes, std::size_t cap) {
    c.open_line = c.open_line || !bytes.empty();
    if (c.line.size() < cap) c.line.append(bytes.substr(0, cap - c.line.size()));
}

// After a line was stored: false once max_lines lines are stored.
bool Stored(LineCutter& c, const std::vector<std::string>& lines) {
    if (lines.size() >= c.max_lines) c.ended = true;
    return !c.ended;
}

// Stores the collected line.
bool Store(LineCutter& c, std::vector<std::string>& lines) {
    lines.push_back(std::move(c.line));
    c.line.clear();
    c.open_line = false;
    return Stored(c, lines);
}

// Stores a line that lies whole in the piece, made in its place in the list: the common case,
// one allocation a line and no copy through the collected line.
bool StoreWhole(LineCutter& c, std::string_view line, std::vector<std::string>& lines) {
    lines.emplace_back(line.substr(0, kLineBytes));
    return Stored(c, lines);
}

// Offset of the next ch in piece from from on, piece.size() when there is none.
std::size_t Next(std::string_view piece, char ch, std::size_t from) {
    if (from >= piece.size()) return piece.size();
    const void* at = std::memchr(piece.data() + from, ch, piece.size() - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - piece.data()) : piece.size();
}

bool CutText(LineCutter& c, std::string_view piece, std::vector<std::string>& lines) {
    std::size_t i = 0;
    const std::size_t n = piece.size();
    if (c.cr_before && n > 0) {
        if (piece[0] == '\n') i = 1;
        c.cr_before = false;
    }
    // The text ends at the first Ctrl-Z.
    const std::size_t eof = Next(piece, '\x1a', i);
    for (;;) {
        const std::size_t start = i;
        const std::size_t end = i + formats::LineEnd(piece.substr(i, eof - i));
        const bool whole = !c.open_line && end < eof;  // begins and ends in this piece
        if (!whole) Collect(c, piece.substr(i, end - i), kLineBytes);
        if (end == n) return true;
        if (end == eof) {
            if (c.open_line) Store(c, lines);
            c.ended = true;
            return false;
        }
        i = end + 1;
        if (piece[end] == '\r') {
            if (i < n && piece[i] == '\n') ++i;
            if (i == n) c.cr_before = true;
        }
        if (!(whole ? StoreWhole(c, piece.substr(start, end - start), lines) : Store(c, lines))) return false;
    }
}

bool CutRecords(LineCutter& c, std::string_view piece, std::vector<std::string>& lines) {
    std::size_t i = 0;
    for (;;) {
        const std::size_t end = Next(piece, '\xff', i);
        Collect(c, piece.substr(i, end - i), kLineBytes);
        if (end == piece.size()) return true;
        i = end + 1;
        if (!Store(c, lines)) return false;
    }
}

bool CutFixed(LineCutter& c, std::string_view piece, std::vector<std::string>& lines) {
    constexpr std::size_t kWidth = kPieceWidth;
    while (!piece.empty()) {
        const std::size_t take = std::min(piece.size(), kWidth - c.line.size());
        Collect(c, piece.substr(0, take), kWidth);
        piece.remove_prefix(take);
        if (c.line.size() == kWidth && !Store(c, lines)) return false;
    }
    return true;
}

}  // namespace

bool CutPiece(LineCutter& c, std::string_view piece, std::vector<std::string>& lines) {
    if (c.ended || lines.size() >= c.max_lines) {
        c.ended = true;
        return false;
    }
    if (c.mode == kFixedPieces) return CutFixed(c, piece, lines);
    if (c.mode == kRecords) return CutRecords(c, piece, lines);
    return CutText(c, piece, lines);
}

void CutEnd(LineCutter& c, std::vector<std::string>& lines) {
    const bool last_line = c.mode == kTextLines ? c.open_line : c.mode == kFixedPieces && !c.line.empty();
    if (!c.ended && last_line && lines.size() < c.max_lines) Store(c, lines);
    c.line.clear();
    c.open_line = false;
    c.cr_before = false;
    c.ended = true;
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
    std::string name = formats::Upper(file_name);
    std::size_t slash = name.find_last_of("\\/:");
    name = slash == std::string::npos ? name : name.substr(slash + 1);
    std::size_t dot = name.find('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    mode = kFixedPieces;
    if (ext == ".KAT") mode = kRecords;
    // .TAB and .DIR: the comparison table and the directory listings the programs write as text.
    if (std::string(".TXT.DOC.DOK.ASC.BAT.TAB.DIR").find(ext) != std::string::npos) mode = kTextLines;
    if (command_line.find("/SEQ") != std::string::npos) mode = kTextLines;
    if (command_line.find("/BIN") != std::string::npos) mode = kFixedPieces;
    if (command_line.find("/VLX") != std::string::npos) mode = kRecords;
    return mode;
}

}  // namespace frame
