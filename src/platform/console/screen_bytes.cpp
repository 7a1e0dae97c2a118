#include "platform/console/screen_bytes.h"

#include <algorithm>
#include <vector>

#include "platform/console/termcodes.h"

namespace console::screenbytes {

namespace {

bool SameRow(const screen::Screen& a, int ra, const screen::Screen& b, int rb) {
    for (int c = 1; c <= screen::kCols; ++c)
        if (!(a.At(ra, c) == b.At(rb, c))) return false;
    return true;
}

// Rows first..last of the terminal move by shift rows (up when positive); gain: how many rows
// fewer are sent so.
struct Shift {
    int shift = 0, first = 0, last = 0, gain = 0;
};

// The move by up to three rows, either way, that spares the most rows. A row counts for a move
// when its shown row from there is what it needs and the row in its place is not, against it
// in the opposite case; the best region of each move is the best sum (a row inside that comes
// out wrong is sent as any changed row is, such as a cursor bar within a scrolled page).
Shift BestShift(const screen::Screen& next, const screen::Screen& shown) {
    Shift best;
    const int rows = next.rows;
    std::vector<char> stays(static_cast<std::size_t>(rows) + 1);
    for (int r = 1; r <= rows; ++r) stays[static_cast<std::size_t>(r)] = SameRow(next, r, shown, r);
    for (const int d : {1, -1, 2, -2, 3, -3}) {
        Shift run{d, 0, 0, 0};
        for (int r = std::max(1, 1 - d); r <= rows && r + d <= rows; ++r) {
            const bool moved = SameRow(next, r, shown, r + d), kept = stays[static_cast<std::size_t>(r)] != 0;
            const int score = moved == kept ? 0 : moved ? 1 : -1;
            if (run.gain <= 0) run = {d, r, r, 0};
            run.gain += score;
            run.last = r;
            if (run.gain > best.gain) best = run;
        }
    }
    return best;
}

std::string Times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

const std::string& GlyphOf(const screen::Cell& cell, bool mono) {
    static const std::string blank = " ";
    return mono && termcodes::MonoHidden(cell.attr) ? blank : termcodes::Glyph(cell.ch);
}

// Moves rows of the terminal by the shift with line deletion and insertion, and the shown
// screen with them; the rows that come in blank are marked dirty.
void ApplyShift(const Shift& s, int rows, const Caps& caps, screen::Screen& shown, std::vector<char>& dirty,
                std::string& out) {
    const auto copy_row = [&shown](int to, int from) {
        for (int c = 1; c <= screen::kCols; ++c) shown.At(to, c) = shown.At(from, c);
    };
    if (s.shift > 0) {
        // Deleting at the top pulls the rows below up; inserting after the region pushes the
        // rows under it back down (not needed when the region reaches the bottom).
        const int d = s.shift;
        out += MoveTo(s.first, 1) + Times(caps.delete_line, d);
        if (s.last + d < rows) out += MoveTo(s.last + 1, 1) + Times(caps.insert_line, d);
        for (int r = s.first; r <= s.last; ++r) copy_row(r, r + d);
        for (int r = s.last + 1; r <= s.last + d; ++r) dirty[static_cast<std::size_t>(r)] = 1;
    } else {
        const int k = -s.shift;
        if (s.last < rows) out += MoveTo(s.last - k + 1, 1) + Times(caps.delete_line, k);
        out += MoveTo(s.first - k, 1) + Times(caps.insert_line, k);
        for (int r = s.last; r >= s.first; --r) copy_row(r, r - k);
        for (int r = s.first - k; r < s.first; ++r) dirty[static_cast<std::size_t>(r)] = 1;
    }
}

}  // namespace

std::string MoveTo(int row, int col) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, std::string& out) {
    const int rows = next.rows;
    std::vector<char> dirty(static_cast<std::size_t>(rows) + 2, all ? 1 : 0);
    if (!all && !caps.delete_line.empty() && !caps.insert_line.empty()) {
        // A move is worth its two cursor placements and line codes once it spares three rows.
        const Shift s = BestShift(next, shown);
        if (s.gain >= 3) ApplyShift(s, rows, caps, shown, dirty, out);
    }
    for (int r = 1; r <= rows; ++r) {
        const bool whole = dirty[static_cast<std::size_t>(r)] != 0;
        // Where the row ends in blanks of one attribute, they can be erased in one code.
        int blanks_from = screen::kCols + 1;
        if (caps.erase_in_colour) {
            const screen::Cell last = next.At(r, screen::kCols);
            if (last.ch == ' ' && !mono)
                while (blanks_from > 1 && next.At(r, blanks_from - 1) == last) --blanks_from;
        }
        int next_col = -1;  // column the terminal cursor is at after the last cell written
        for (int c = 1; c <= screen::kCols; ++c) {
            const screen::Cell& cell = next.At(r, c);
            if (!whole && cell == shown.At(r, c)) continue;
            if (c >= blanks_from && screen::kCols - c >= 3) {
                // EL (erase to the end of the line) with the blanks' colours set.
                out += next_col == c ? "" : MoveTo(r, c);
                if (cell.attr != attr) {
                    attr = cell.attr;
                    out += termcodes::Sgr(attr, mono);
                }
                out += "\x1b[K";
                for (int k = c; k <= screen::kCols; ++k) shown.At(r, k) = cell;
                break;
            }
            // Writing the last column of the last row could scroll some terminals; the
            // cell is written anyway, as the cursor is placed afterwards in every case.
            if (next_col != c) {
                std::string move = MoveTo(r, c);
                if (next_col > 0) {
                    // Forward in the row: a skip (CUF), or the unchanged cells between written
                    // again when they take fewer bytes and need no other colours.
                    const std::string skip = "\x1b[" + std::to_string(c - next_col) + "C";
                    if (skip.size() < move.size()) move = skip;
                    std::string cells;
                    for (int g = next_col; g < c && cells.size() < move.size(); ++g) {
                        const screen::Cell& same = next.At(r, g);
                        if (same.attr != attr) {
                            cells = move;
                            break;
                        }
                        cells += GlyphOf(same, mono);
                    }
                    if (cells.size() < move.size()) move = cells;
                }
                out += move;
            }
            if (cell.attr != attr) {
                attr = cell.attr;
                out += termcodes::Sgr(attr, mono);
            }
            out += GlyphOf(cell, mono);
            shown.At(r, c) = cell;
            next_col = c + 1;
        }
    }
    shown.rows = rows;
}

}  // namespace console::screenbytes
