// The text-file loader: cuts a file into a list of lines in one of three read modes (text lines,
// 80-character pieces, CHR$(255) records) and keeps the counters of the last load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frame {

enum ReadMode { kTextLines = 0, kFixedPieces = 1, kRecords = 2 };

inline constexpr int kPieceBytes = 32480;   // bytes read from the file at a time
inline constexpr int kPieceWidth = 80;      // length of a mode 1 piece
inline constexpr int kWaitBoxBytes = 5000;  // longer files show the please-wait box

// Text lines (mode 0) end at CR LF, at LF alone or at a lone CR, as every reader of text in the
// programs cuts them; a last line without a line end is a line, and Ctrl-Z (CHR$(26)) ends the
// text. Records (mode 2) end at CHR$(255); bytes after the last one are no record.
// A line or record is kept up to kLineBytes: the page and the printer show 80 columns of it, and
// 5000 lines of that length stay near 10 MB whatever the file holds. The rest of a longer line is
// passed over up to its end.
inline constexpr std::size_t kLineBytes = 2048;

// Incremental cutting of a byte stream into lines: pieces go in one after the other; only the
// line being collected is carried from one piece into the next.
struct LineCutter {
    int mode = kTextLines;
    std::size_t max_lines = 5000;
    std::string line;        // the line collected so far (at most kLineBytes, mode 1: 80)
    bool open_line = false;  // bytes of a line without its end have been seen
    bool cr_before = false;  // the last piece ended in a CR: an LF that follows belongs to it
    bool ended = false;      // Ctrl-Z met, or max_lines stored: no further bytes are wanted
};
// Appends the lines completed by piece. Returns false once no further piece is wanted.
bool CutPiece(LineCutter& cutter, std::string_view piece, std::vector<std::string>& lines);
// End of the file: the last text line without its line end and the shorter last mode 1 piece
// become lines; bytes after the last record end are dropped.
void CutEnd(LineCutter& cutter, std::vector<std::string>& lines);
// The whole data at once, in pieces of kPieceBytes (same result as feeding any pieces).
std::vector<std::string> CutLines(std::string_view data, int mode, std::size_t max_lines);

// The mode for a file name: mode -1 chooses from the extension (".KAT" records, ".TXT", ".DOC",
// ".DOK", ".ASC", ".BAT", ".TAB", ".DIR" text, anything else pieces) and then the switches /SEQ,
// /BIN, /VLX of the command line override it; any other mode is returned as given.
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
// The text with "⌐", "¬" and "|" as blanks, as records are shown and every line is printed.
std::string BlankMarks(std::string text);
// A line as shown and searched: records expanded, with the marks as blanks; text lines and
// pieces unchanged.
std::string ShownText(const std::string& line, int mode);

}  // namespace frame
