// The short forms of the terminal updates (cursor moves from where the cursor is, colours by
// what changes, REP, known rows after line insertion), played on a strict emulator of exactly
// the codes they use: whatever a terminal could do differently (the column after the last one
// or after DL and IL, REP after a character other than ASCII, LF on the last row) fails the
// test when the bytes rely on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/screen_bytes.h"
#include "platform/console/termcodes.h"

namespace {

using console::screenbytes::Caps;
using console::screenbytes::Cursor;
using console::screenbytes::MoveCursor;
using console::screenbytes::Update;

Caps Short(bool erase = true, bool newline = true, bool repeat = true) {
    Caps caps{"\x1b[M", "\x1b[L", erase};
    caps.short_forms = true;
    caps.newline = newline;
    caps.repeat = repeat;
    return caps;
}

// 80 columns of glyph and attribute. Colours are kept as SGR sets them (foreground and
// background separately); erasing, DL and IL fill with the current colours only where bce is
// on, else with colours the test must not rely on (-1).
struct Emulator {
    struct Cell {
        std::string glyph = " ";
        int attr = -1;
        std::string sgr;  // monochrome: the SGR the cell was written in
    };
    Emulator(int rows, bool bce, bool mono) : rows(rows), bce(bce), mono(mono) {
        cells.assign(static_cast<std::size_t>(rows), Blank());
    }

    Cell Erased() const { return bce ? Cell{" ", Attr(), sgr} : Cell{}; }
    std::vector<Cell> Blank() const { return std::vector<Cell>(80, Erased()); }
    int Attr() const { return fg < 0 || bg < 0 ? -1 : bg * 16 + fg; }
    static int FromAnsi(int n) { return (n & 1) << 2 | (n & 2) | (n & 4) >> 2; }

    void Sgr(const std::string& args) {
        if (mono) {
            sgr = "\x1b[" + args + "m";
            return;
        }
        std::size_t i = 0;
        do {
            const std::size_t end = args.find(';', i);
            const std::string p = args.substr(i, end == std::string::npos ? std::string::npos : end - i);
            const int n = p.empty() ? 0 : std::stoi(p);
            if (n == 0)
                fg = 7, bg = 0;
            else if (n >= 30 && n <= 37)
                fg = FromAnsi(n - 30);
            else if (n >= 90 && n <= 97)
                fg = 8 + FromAnsi(n - 90);
            else if (n >= 40 && n <= 47)
                bg = FromAnsi(n - 40);
            else if (n >= 100 && n <= 107)
                bg = 8 + FromAnsi(n - 100);
            else
                ADD_FAILURE() << "SGR " << n;
            i = end == std::string::npos ? args.size() : end + 1;
        } while (i < args.size());
    }
    void Put(const std::string& glyph) {
        ASSERT_GE(row, 0) << "glyph where the row is not known";
        ASSERT_GE(col, 0) << "glyph where the column is not known (pending wrap or after DL/IL)";
        ASSERT_LT(col, 80);
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = {glyph, Attr(), sgr};
        last = glyph;
        // After the last column a terminal waits to wrap, or has wrapped: not known.
        col = col == 79 ? -1 : col + 1;
    }
    void Play(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            const char b = bytes[i];
            if (b == '\r') {
                ASSERT_GE(row, 0);
                col = 0, ++i;
                continue;
            }
            if (b == '\n') {
                ASSERT_GE(row, 0);
                ASSERT_LT(row, rows - 1) << "LF on the last row scrolls";
                ++row, ++i;
                continue;
            }
            if (b == '\b') {
                ASSERT_GT(col, 0) << "BS from an unknown column or column 1";
                --col, ++i;
                continue;
            }
            if (b == '\x1b') {
                ASSERT_EQ(bytes[i + 1], '[');
                std::size_t end = i + 2;
                while (!std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
                const std::string args = bytes.substr(i + 2, end - i - 2);
                const int n =
                    args.empty() || !std::isdigit(static_cast<unsigned char>(args[0])) ? 1 : std::stoi(args);
                switch (bytes[end]) {
                    case 'H': {
                        const std::size_t semi = args.find(';');
                        row = (semi == 0 || args.empty() ? 1 : std::stoi(args.substr(0, semi))) - 1;
                        col = (semi == std::string::npos ? 1 : std::stoi(args.substr(semi + 1))) - 1;
                        break;
                    }
                    case 'A':
                        row -= n;
                        break;
                    case 'B':
                        row += n;
                        break;
                    case 'C':
                        ASSERT_GE(col, 0) << "CUF from an unknown column";
                        col += n;
                        break;
                    case 'D':
                        ASSERT_GE(col, 0) << "CUB from an unknown column";
                        col -= n;
                        break;
                    case 'm':
                        Sgr(args);
                        break;
                    case 'K':
                        ASSERT_GE(col, 0);
                        for (int c = col; c < 80; ++c)
                            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = Erased();
                        break;
                    case 'J':  // the whole screen, as the terminal starts
                        ASSERT_EQ(args, "2");
                        cells.assign(static_cast<std::size_t>(rows), Blank());
                        break;
                    case 'M':
                    case 'L':
                        for (int k = 0; k < n; ++k) {
                            if (bytes[end] == 'M') {
                                cells.erase(cells.begin() + row);
                                cells.push_back(Blank());
                            } else {
                                cells.insert(cells.begin() + row, Blank());
                                cells.pop_back();
                            }
                        }
                        // xterm goes to column 1, tmux and the Linux console stay.
                        if (col != 0) col = -1;
                        break;
                    case 'b':
                        ASSERT_EQ(last.size(), 1u) << "REP after a character other than ASCII";
                        for (int k = 0; k < n; ++k) Put(last);
                        break;
                    default:
                        FAIL() << "unexpected sequence " << bytes.substr(i, end + 1 - i);
                }
                ASSERT_GE(row, 0);
                ASSERT_LT(row, rows);
                ASSERT_LT(col, 80);
                i = end + 1;
                continue;
            }
            std::size_t n = 1;
            while (i + n < bytes.size() && (static_cast<unsigned char>(bytes[i + n]) & 0xC0) == 0x80) ++n;
            Put(bytes.substr(i, n));
            i += n;
        }
    }
    void Expect(const screen::Screen& s) const {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 80; ++c) {
                const Cell& got = cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                const screen::Cell& want = s.At(r, c);
                ASSERT_EQ(got.glyph, mono && console::termcodes::MonoHidden(want.attr)
                                         ? " "
                                         : console::termcodes::Glyph(want.ch))
                    << r << "," << c;
                if (mono)
                    ASSERT_EQ(got.sgr, console::termcodes::Sgr(want.attr, true)) << r << "," << c;
                else
                    ASSERT_EQ(got.attr, want.attr) << r << "," << c;
            }
    }
    int rows;
    bool bce, mono;
    std::vector<std::vector<Cell>> cells;
    int row = 0, col = 0, fg = -1, bg = -1;
    std::string last, sgr;
};

// The reader's screen: a heading with the line number, text rows 2..24 from line `top` on in
// the page colours with the cursor bar on line `bar`, a key row. Lines of words, some empty,
// some a frame of "═" or a run of "-".
screen::Screen Reader(int top, int bar) {
    screen::Screen s;
    s.rows = 25;
    const auto text = [&s](int r, int c, const std::string& t, int attr) {
        for (std::size_t i = 0; i < t.size() && c + static_cast<int>(i) <= 80; ++i)
            s.At(r, c + static_cast<int>(i)) = {static_cast<std::uint8_t>(t[i]),
                                                static_cast<std::uint8_t>(attr)};
    };
    for (int c = 1; c <= 80; ++c) s.At(1, c) = {' ', 0x1F}, s.At(25, c) = {' ', 0x70};
    text(1, 2, "ANLEITUNG", 0x1F);
    text(1, 67, "Line: " + std::to_string(1000 + bar).substr(1) + "/5000", 0x1C);
    text(25, 3, "[F1]INFO [ESC]EXIT", 0x70);
    for (int r = 2; r <= 24; ++r) {
        const int line = top + r - 2, attr = line == bar ? 0x50 : 0x30;
        for (int c = 1; c <= 80; ++c) s.At(r, c) = {' ', static_cast<std::uint8_t>(attr)};
        std::string t;
        if (line % 7 == 0)
            t = std::string(78, '\xcd');
        else if (line % 11 == 0)
            t = "Q-" + std::to_string(line) + "  " + std::string(40, '-') + "|DM 12,80";
        else if (line % 5 != 0)
            for (unsigned w = static_cast<unsigned>(line) * 2654435761u;
                 t.size() < static_cast<std::size_t>(50 + line % 30); w = w * 1103515245u + 12345u)
                t += std::string(1 + (w >> 28) % 8, static_cast<char>('a' + (w >> 20) % 26)) +
                     (w & 64 ? " " : "\x84 ");
        text(r, 1, t, attr);
    }
    return s;
}

// A box over the screen: a frame in its own colours with a shadow.
screen::Screen WithBox(screen::Screen s) {
    for (int r = 8; r <= 14; ++r)
        for (int c = 20; c <= 60; ++c) {
            const bool edge = r == 8 || r == 14 || c == 20 || c == 60;
            s.At(r, c) = {static_cast<std::uint8_t>(edge ? '\xcd' : ' '), 0x5E};
        }
    for (int r = 9; r <= 15; ++r) s.At(r, 61).attr = 0x08;
    return s;
}

screen::Screen Mono(screen::Screen s) {
    for (auto& cell : s.cells) cell.attr = cell.attr == 0x50 ? 0x70 : 0x07;
    return s;
}

// Series of screens shown one after the other: each update, from the cursor and colours the
// one before left, brings the emulator to the next screen exactly; the terminal's own
// uncertainties (pending wrap, the column after DL/IL, REP of other than ASCII, LF on the last
// row) are never relied on.
TEST(ScreenBytesShort, SeriesOfUpdatesShowEachScreen) {
    std::vector<screen::Screen> scroll_down, scroll_up, pages, box, bar;
    for (int i = 0; i < 12; ++i) scroll_down.push_back(Reader(1 + i, 23 + i));
    for (int i = 0; i < 12; ++i) scroll_up.push_back(Reader(40 - i, 40 - i));
    for (int i = 0; i < 4; ++i) pages.push_back(Reader(1 + 23 * i, 1 + 23 * i));
    box = {Reader(5, 9), WithBox(Reader(5, 9)), Reader(5, 9), Reader(6, 10)};
    for (int i = 0; i < 8; ++i) bar.push_back(Reader(1, 1 + i * 3));
    std::vector<screen::Screen> mono;
    for (const auto& s : scroll_down) mono.push_back(Mono(s));
    struct Case {
        const char* what;
        std::vector<screen::Screen> screens;
        Caps caps;
        bool mono;
    } cases[] = {
        {"scrolling down", scroll_down, Short(), false},
        {"scrolling up", scroll_up, Short(), false},
        {"paging", pages, Short(), false},
        {"a box opened and closed", box, Short(), false},
        {"the bar moves", bar, Short(), false},
        {"scrolling without bce", scroll_down, Short(false), false},
        {"scrolling without LF", scroll_up, Short(true, false), false},
        {"scrolling without REP", scroll_down, Short(true, true, false), false},
        {"monochrome", mono, Short(), true},
        {"a box without line codes", box,
         [] {
             Caps c = Short();
             c.delete_line = c.insert_line = "";
             return c;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emulator term(25, c.caps.erase_in_colour, c.mono);
        screen::Screen shown;
        int attr = -1;
        Cursor at;
        std::string out;
        if (c.caps.erase_in_colour) {
            // As the terminal starts: colours set, screen cleared.
            attr = 7;
            term.Play(console::termcodes::Sgr(7, c.mono) + "\x1b[2J");
        }
        bool all = !c.caps.erase_in_colour;
        for (const screen::Screen& next : c.screens) {
            out.clear();
            Update(next, shown, all, c.caps, c.mono, attr, at, out);
            all = false;
            term.Play(out);
            term.Expect(next);
            // Monochrome keeps the whole SGR each time.
            if (c.mono) {
                EXPECT_EQ(out.find("\x1b[7m"), std::string::npos);
            }
            EXPECT_EQ(shown.cells, next.cells);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// The moves chosen from a known cursor: the shortest of CUP (defaults left out), CR, LF, BS and
// the relative moves.
TEST(ScreenBytesShort, CursorMovesTakeTheShortestForm) {
    struct Case {
        Cursor from;
        int row, col;
        bool newline;
        const char* bytes;
    } cases[] = {
        {{5, 10}, 5, 10, true, ""},           {{5, 10}, 5, 1, true, "\r"},
        {{5, 10}, 6, 10, true, "\n"},         {{5, 10}, 6, 10, false, "\x1b[B"},
        {{5, 10}, 6, 1, true, "\r\n"},        {{5, 10}, 5, 9, true, "\b"},
        {{5, 10}, 5, 14, true, "\x1b[4C"},    {{5, 10}, 5, 6, true, "\x1b[4D"},
        {{5, 10}, 4, 10, true, "\x1b[A"},     {{5, 10}, 1, 1, true, "\x1b[H"},
        {{5, 10}, 12, 1, true, "\x1b[12H"},   {{5, 10}, 20, 40, true, "\x1b[20;40H"},
        {{0, 0}, 5, 10, true, "\x1b[5;10H"},  {{3, 0}, 3, 1, true, "\r"},
        {{3, 0}, 4, 2, true, "\r\n\x1b[C"},   {{3, 0}, 3, 30, true, "\r\x1b[29C"},
        {{24, 70}, 1, 74, true, "\x1b[;74H"}, {{1, 75}, 2, 75, true, "\n"},
    };
    for (const Case& c : cases) {
        Cursor at = c.from;
        Caps caps = Short(true, c.newline);
        EXPECT_EQ(MoveCursor(at, c.row, c.col, caps), c.bytes)
            << c.from.row << "," << c.from.col << " to " << c.row << "," << c.col;
        EXPECT_EQ(at.row, c.row);
        EXPECT_EQ(at.col, c.col);
    }
    // Without the short forms every move is a whole CUP.
    Cursor at{5, 10};
    EXPECT_EQ(MoveCursor(at, 5, 1, Caps{}), "\x1b[5;1H");
}

// Colours by difference: only the parameter that changes, none when nothing does, the whole
// SGR while the terminal's colours are not known and on a monochrome display.
TEST(ScreenBytesShort, ColoursChangeByDifference) {
    using console::termcodes::SgrChange;
    struct Case {
        int from, to;
        bool mono;
        const char* bytes;
    } cases[] = {
        {0x30, 0x50, false, "\x1b[45m"}, {0x1C, 0x30, false, "\x1b[30;46m"}, {0x30, 0x3E, false, "\x1b[93m"},
        {0x30, 0x30, false, ""},         {-1, 0x30, false, "\x1b[0;30;46m"}, {0x07, 0x70, true, "\x1b[0;7m"},
    };
    for (const Case& c : cases) EXPECT_EQ(SgrChange(c.from, c.to, c.mono), c.bytes) << c.from << " " << c.to;
}

// What one line of scrolling in the reader sends: one DL and one IL, the inserted row's blanks
// not at all (no EL, no run of blanks), the bar row's new text once; a run of "-" as REP, the
// frame of "═" as its glyphs (REP of it is not safe everywhere).
TEST(ScreenBytesShort, ReaderScrollSendsTheTwoRowsAndLittleElse) {
    screen::Screen shown;
    int attr = -1;
    Cursor at;
    std::string out;
    Update(Reader(1, 23), shown, true, Short(), false, attr, at, out);
    for (int top = 1; top <= 12; ++top) {
        SCOPED_TRACE(top);
        out.clear();
        Update(Reader(top + 1, top + 23), shown, false, Short(), false, attr, at, out);
        EXPECT_EQ(out.find("\x1b[M"), out.rfind("\x1b[M"));
        EXPECT_EQ(out.find("\x1b[L"), out.rfind("\x1b[L"));
        EXPECT_NE(out.find("\x1b[M"), std::string::npos);
        EXPECT_EQ(out.find("\x1b[0;"), std::string::npos) << "a whole SGR";
        EXPECT_EQ(out.find("     "), std::string::npos) << "a run of blanks";
        const int line = top + 23;
        if (line % 11 == 0 && line % 7 != 0) {
            EXPECT_NE(out.find("-\x1b[39b"), std::string::npos);
        }
        const std::size_t frame = out.find("\xe2\x95\x90\x1b[");
        if (frame != std::string::npos) {
            std::size_t end = frame + 5;
            while (std::isdigit(static_cast<unsigned char>(out[end]))) ++end;
            EXPECT_NE(out[end], 'b') << "REP of a frame";
        }
        // The two rows' text and a few codes (from the second on: the first follows a repaint
        // that left no colours in common).
        std::size_t text = 0;
        for (int r = 23; r <= 24; ++r)
            for (int c = 1; c <= 80; ++c)
                if (shown.At(r, c).ch != ' ') text += console::termcodes::Glyph(shown.At(r, c).ch).size();
        if (top > 1) {
            EXPECT_LE(out.size(), text + 50);
        }
    }
}

}  // namespace
