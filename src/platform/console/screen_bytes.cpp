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

// A control sequence with one count: CUU (A), CUD (B), CUF (C), CUB (D), REP (b); in the short
// forms a count of 1 is left to the default.
std::string Csi(int n, char op, bool short_forms) {
    return "\x1b[" + (n == 1 && short_forms ? std::string() : std::to_string(n)) + op;
}

// CUP; in the short forms without the parameters that are 1, ECMA-48's default.
std::string Cup(int row, int col, bool short_forms) {
    if (!short_forms) return MoveTo(row, col);
    const std::string r = row == 1 ? "" : std::to_string(row);
    return "\x1b[" + r + (col == 1 ? "" : ";" + std::to_string(col)) + "H";
}

// The cells of a row that the terminal shows as they are to be: writing them again moves the
// cursor over them without a visible change, as long as they need no other colours.
struct Known {
    const screen::Screen* shown = nullptr;  // nullptr: none
    bool mono = false;
    int attr = -1;
    int row = 0;  // 0: none (the row's cells are not known yet)
};

// The glyphs of cells first..end-1 of the known row, or false when they cannot be written as
// they are or take `limit` bytes or more.
bool Rewrite(const Known& k, int first, int end, std::size_t limit, std::string& glyphs) {
    if (!k.shown || k.row == 0) return false;
    glyphs.clear();
    for (int c = first; c < end; ++c) {
        const screen::Cell& same = k.shown->At(k.row, c);
        if (same.attr != k.attr) return false;
        glyphs += GlyphOf(same, k.mono);
        if (glyphs.size() >= limit) return false;
    }
    return true;
}

// The up or down move from row `from` to `row` that keeps the column (CUU, CUD or LF).
std::string Vertical(int from, int row, const Caps& caps) {
    if (row < from) return Csi(from - row, 'A', true);
    if (row == from) return "";
    std::string way = Csi(row - from, 'B', true);
    if (caps.newline && static_cast<std::size_t>(row - from) < way.size())
        way.assign(static_cast<std::size_t>(row - from), '\n');
    return way;
}

// The shortest of: CUP; from where the cursor is, a move up or down (CUU, CUD or LF) and one
// left or right (BS, CUB, CUF or the cells between written again); the same from column 1
// after CR. Without the short forms: CUP, or on the same row a skip forward.
std::string Move(const Cursor& at, int row, int col, const Caps& caps, const Known& known) {
    if (at.row == row && at.col == col) return "";
    std::string best = Cup(row, col, caps.short_forms);
    if (at.row == 0) return best;
    std::string glyphs;
    // The way along the row from column `from` to col.
    const auto along = [&](int from, std::string& way) {
        if (col < from) {
            way = col == from - 1 && caps.short_forms ? "\b" : Csi(from - col, 'D', caps.short_forms);
        } else if (col > from) {
            way = Csi(col - from, 'C', caps.short_forms);
            if (Rewrite(known, from, col, way.size(), glyphs)) way = glyphs;
        } else {
            way.clear();
        }
    };
    const auto consider = [&best](std::string way) {
        if (way.size() < best.size()) best = std::move(way);
    };
    std::string way;
    if (!caps.short_forms) {
        if (at.row == row && at.col > 0 && col > at.col) {
            along(at.col, way);
            consider(way);
        }
        return best;
    }
    const std::string vertical = Vertical(at.row, row, caps);
    if (at.col > 0) {
        along(at.col, way);
        consider(vertical + way);
    }
    along(1, way);
    consider("\r" + vertical + way);
    return best;
}

// The move to a row for line deletion or insertion, which work in any column. After them the
// column is known only where it was 1: xterm then goes to column 1, tmux and the Linux console
// keep the column.
std::string MoveToRow(Cursor& at, int row, const Caps& caps) {
    std::string way = Cup(row, 1, caps.short_forms);
    int col = 1;
    if (caps.short_forms && at.row > 0) {
        // A column other than 1 costs a CR later.
        const std::string vertical = Vertical(at.row, row, caps);
        if (vertical.size() + (at.col == 1 ? 0 : 1) < way.size()) {
            way = vertical;
            col = at.col;
        }
    }
    at = {row, col == 1 ? 1 : 0};
    return way;
}

// What the terminal does with a row of the update, and the state it keeps.
struct Pass {
    const screen::Screen& next;
    screen::Screen& shown;
    const Caps& caps;
    bool mono;
    int& attr;
    Cursor& at;
    std::string& out;
    std::vector<char> dirty;  // rows whose cells the terminal shows are not known

    void SetAttr(int a) {
        if (a == attr) return;
        out += caps.short_forms ? termcodes::SgrChange(attr, a, mono) : termcodes::Sgr(a, mono);
        attr = a;
    }
    void Place(int row, int col) {
        out += Move(at, row, col, caps,
                    Known{&shown, mono, attr, dirty[static_cast<std::size_t>(row)] ? 0 : row});
        at = {row, col};
    }
    void Shift(const screenbytes::Shift& s);
    void Row(int r);
    bool StartsInCurrentColours(int r) const;
};

// The attribute whose blanks fill most of the cells of rows first..last of the next screen, or
// -1 when they have no blanks.
int BlankAttr(const screen::Screen& next, int first, int last) {
    int count[256] = {};
    for (int r = first; r <= last; ++r)
        for (int c = 1; c <= screen::kCols; ++c)
            if (next.At(r, c).ch == ' ') ++count[next.At(r, c).attr];
    const int* most = std::max_element(count, count + 256);
    return *most > 0 ? static_cast<int>(most - count) : -1;
}

// Moves rows of the terminal by the shift with line deletion and insertion, and the shown
// screen with them. The rows that come in blank are not known, except those that insertion
// brings in on a terminal that fills them with the current background: for them the
// background is chosen that most of their blanks need.
void Pass::Shift(const screenbytes::Shift& s) {
    const int rows = next.rows;
    const auto copy_row = [this](int to, int from) {
        for (int c = 1; c <= screen::kCols; ++c) shown.At(to, c) = shown.At(from, c);
    };
    const bool known_blanks = caps.short_forms && caps.erase_in_colour && !mono;
    // Rows first..last come in blank by insertion.
    const auto insert = [&](int first, int last) {
        if (known_blanks) {
            const int blank = BlankAttr(next, first, last);
            if (blank >= 0) SetAttr(blank);
        }
        out += MoveToRow(at, first, caps) + Times(caps.insert_line, last - first + 1);
        for (int r = first; r <= last; ++r) {
            if (known_blanks && attr >= 0) {
                for (int c = 1; c <= screen::kCols; ++c)
                    shown.At(r, c) = {' ', static_cast<std::uint8_t>(attr)};
            } else {
                dirty[static_cast<std::size_t>(r)] = 1;
            }
        }
    };
    if (s.shift > 0) {
        // Deleting at the top pulls the rows below up; inserting after the region pushes the
        // rows under it back down (not needed when the region reaches the bottom: the rows
        // that deletion brings in there are not known).
        const int d = s.shift;
        out += MoveToRow(at, s.first, caps) + Times(caps.delete_line, d);
        for (int r = s.first; r <= s.last; ++r) copy_row(r, r + d);
        if (s.last + d < rows) {
            insert(s.last + 1, s.last + d);
        } else {
            for (int r = s.last + 1; r <= s.last + d; ++r) dirty[static_cast<std::size_t>(r)] = 1;
        }
    } else {
        const int k = -s.shift;
        if (s.last < rows) out += MoveToRow(at, s.last - k + 1, caps) + Times(caps.delete_line, k);
        for (int r = s.last; r >= s.first; --r) copy_row(r, r - k);
        insert(s.first - k, s.first - 1);
    }
}

// The row's first changed cell needs the colours the terminal uses now.
bool Pass::StartsInCurrentColours(int r) const {
    for (int c = 1; c <= screen::kCols; ++c)
        if (!(next.At(r, c) == shown.At(r, c))) return next.At(r, c).attr == attr;
    return false;
}

void Pass::Row(int r) {
    const bool whole = dirty[static_cast<std::size_t>(r)] != 0;
    // Where the row ends in blanks of one attribute, they can be erased in one code.
    int blanks_from = screen::kCols + 1;
    if (caps.erase_in_colour) {
        const screen::Cell last = next.At(r, screen::kCols);
        if (last.ch == ' ' && !mono)
            while (blanks_from > 1 && next.At(r, blanks_from - 1) == last) --blanks_from;
    }
    for (int c = 1; c <= screen::kCols; ++c) {
        const screen::Cell& cell = next.At(r, c);
        if (!whole && cell == shown.At(r, c)) continue;
        if (c >= blanks_from && screen::kCols - c >= 3) {
            // EL (erase to the end of the line) with the blanks' colours set.
            Place(r, c);
            SetAttr(cell.attr);
            out += "\x1b[K";
            for (int k = c; k <= screen::kCols; ++k) shown.At(r, k) = cell;
            return;
        }
        // Writing the last column of the last row could scroll some terminals; the
        // cell is written anyway, as the cursor is placed afterwards in every case.
        Place(r, c);
        SetAttr(cell.attr);
        const std::string& glyph = GlyphOf(cell, mono);
        // A run of one ASCII character as REP: tmux (3.3) repeats no other character.
        int run = 1;
        if (caps.repeat && glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) < 0x80)
            while (c + run <= screen::kCols && next.At(r, c + run) == cell) ++run;
        const std::string repeat = run > 1 ? Csi(run - 1, 'b', false) : "";
        if (run > 1 && repeat.size() < static_cast<std::size_t>(run - 1)) {
            out += glyph + repeat;
        } else {
            out += glyph;
            run = 1;
        }
        for (int k = c; k < c + run; ++k) shown.At(r, k) = cell;
        c += run - 1;
        // After the last column the cursor waits to wrap: its column is not known.
        at = c < screen::kCols ? Cursor{r, c + 1} : Cursor{caps.short_forms ? r : 0, 0};
    }
}

}  // namespace

std::string MoveTo(int row, int col) {
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

std::string MoveCursor(Cursor& at, int row, int col, const Caps& caps) {
    std::string way = Move(at, row, col, caps, Known{});
    at = {row, col};
    return way;
}

void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, std::string& out) {
    Cursor at;
    Update(next, shown, all, caps, mono, attr, at, out);
}

void Update(const screen::Screen& next, screen::Screen& shown, bool all, const Caps& caps, bool mono,
            int& attr, Cursor& at, std::string& out) {
    const int rows = next.rows;
    Pass pass{next, shown, caps, mono,
              attr, at,    out,  std::vector<char>(static_cast<std::size_t>(rows) + 2, all ? 1 : 0)};
    if (!all && !caps.delete_line.empty() && !caps.insert_line.empty()) {
        // A move is worth its two cursor placements and line codes once it spares three rows.
        const Shift s = BestShift(next, shown);
        if (s.gain >= 3) {
            // Rows that the line codes leave where they are can come first, those that go on
            // in the colours last set by the previous update: that spares a change of colours.
            const int lo = s.shift > 0 ? s.first : s.first + s.shift;
            const int hi = s.shift > 0 ? (s.last + s.shift < rows ? s.last + s.shift : rows) : s.last;
            if (caps.short_forms)
                for (int r = 1; r <= rows; ++r)
                    if ((r < lo || r > hi) && pass.StartsInCurrentColours(r)) pass.Row(r);
            pass.Shift(s);
        }
    }
    // The rows from the cursor's on, then those above it.
    const int first = at.row >= 1 && at.row <= rows ? at.row : 1;
    for (int i = 0; i < rows; ++i) pass.Row((first - 1 + i) % rows + 1);
    shown.rows = rows;
}

}  // namespace console::screenbytes
