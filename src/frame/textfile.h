// The text-file loader: cuts a file into a list of lines in one of three read modes (CR LF text
// lines, 80-character pieces, CHR$(255) records) and keeps the counters of the last load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

enum ReadMode { kTextLines = 0, kFixedPieces = 1, kRecords = 2 };

inline constexpr int kPieceBytes = 32480;   // bytes read from the file at a time
inline constexpr int kPieceWidth = 80;      // length of a mode 1 piece
inline constexpr int kWaitBoxBytes = 5000;  // longer files show the please-wait box

// Incremental cutting of a byte stream into lines: pieces go in one after the other, the
// text after the last separator is carried into the next piece.
struct LineCutter {
    int mode = kTextLines;
    std::size_t max_lines = 5000;
    std::string rest;      // text after the last separator so far
    std::size_t scan = 0;  // no separator starts before this offset in rest
};
// Appends the lines completed by piece. Returns false once max_lines lines are stored.
bool CutPiece(LineCutter& cutter, std::string_view piece, std::vector<std::string>& lines);
// End of the file: in mode 1 the shorter last piece becomes a line; in modes 0 and 2 the text
// after the last separator is dropped.
void CutEnd(LineCutter& cutter, std::vector<std::string>& lines);
// The whole data at once, in pieces of kPieceBytes (same result as feeding any pieces).
std::vector<std::string> CutLines(std::string_view data, int mode, std::size_t max_lines);

// The mode for a file name: mode -1 chooses from the extension (".KAT" records, ".TXT", ".DOC",
// ".DOK", ".ASC", ".BAT" text, anything else pieces) and then the switches /SEQ, /BIN, /VLX of
// the command line override it; any other mode is returned as given.
int ChooseReadMode(const std::string& file_name, int mode, const std::string& command_line);

// Loads a file into lines (numbered from 1 as lines[0]). Sets the loader's counters; leaves
// ErrorTrap at the error number (1 or more) when the file could not be read, else at 0.
void LoadTextFile(const std::string& file_name, int mode, int max_lines, std::vector<std::string>& lines);

// Counters of the last load; the help viewer saves and restores them around its own load.
struct LoaderCounters {
    int LineCount = 0;
    int LineLimit = 5000;
    int ReadMode = kTextLines;
};
LoaderCounters& Loader();

// Catalog records are stored run-length coded; they are expanded only when a line is shown,
// searched or printed.
// A record expanded (UnpackLine); text lines and pieces unchanged.
std::string ExpandedText(const std::string& line, int mode);
// A line as shown, searched and printed: records expanded, with "⌐", "¬" and "|" as blanks;
// text lines and pieces unchanged.
std::string ShownText(const std::string& line, int mode);

}  // namespace frame
