// The bytes that update a terminal's screen, played on a small emulator of the sequences they
// use (cursor position, cursor forward, SGR, delete and insert line, glyphs): what the
// emulator shows must be the next screen, and a scroll by one line must cost few bytes.
#include "platform/console/screen_bytes.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/console/termcodes.h"

namespace {

using console::screenbytes::Caps;
using console::screenbytes::Update;

const Caps kCaps{"\x1b[M", "\x1b[L"};
const Caps kErasing{"\x1b[M", "\x1b[L", true};

// A terminal of 80 columns: each cell holds its glyph and attribute (-1 for a blank as
// erased or inserted, whose colour the test never relies on).
struct Emulator {
    struct Cell {
        std::string glyph = " ";
        int attr = -1;
    };
    explicit Emulator(int rows) : rows(rows), cells(static_cast<std::size_t>(rows), std::vector<Cell>(80)) {
        for (int a = 0; a < 256; ++a) sgr[console::termcodes::Sgr(a, false)] = a;
    }
    void Play(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            if (bytes[i] == '\x1b') {
                ASSERT_EQ(bytes[i + 1], '[');
                std::size_t end = i + 2;
                while (!std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
                const std::string seq = bytes.substr(i, end + 1 - i);
                const std::string args = bytes.substr(i + 2, end - i - 2);
                const char op = bytes[end];
                if (op == 'H') {
                    row = std::stoi(args.substr(0, args.find(';'))) - 1;
                    col = std::stoi(args.substr(args.find(';') + 1)) - 1;
                } else if (op == 'C') {
                    col += std::stoi(args);
                } else if (op == 'm') {
                    ASSERT_TRUE(sgr.count(seq)) << "unknown SGR";
                    attr = sgr[seq];
                } else if (op == 'M') {
                    cells.erase(cells.begin() + row);
                    cells.emplace_back(80);
                } else if (op == 'K') {  // erases in the current colours
                    for (int c = col; c < 80; ++c)
                        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = {" ", attr};
                } else if (op == 'L') {
                    cells.insert(cells.begin() + row, std::vector<Cell>(80));
                    cells.pop_back();
                } else {
                    FAIL() << "unexpected sequence";
                }
                i = end + 1;
                continue;
            }
            std::size_t n = 1;
            while (i + n < bytes.size() && (static_cast<unsigned char>(bytes[i + n]) & 0xC0) == 0x80) ++n;
            ASSERT_LT(col, 80);
            cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col++)] = {bytes.substr(i, n),
                                                                                     attr};
            i += n;
        }
    }
    void Expect(const screen::Screen& s) const {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= 80; ++c) {
                const Cell& got = cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                ASSERT_EQ(got.glyph, console::termcodes::Glyph(s.At(r, c).ch)) << r << "," << c;
                ASSERT_EQ(got.attr, s.At(r, c).attr) << r << "," << c;
            }
    }
    int rows, row = 0, col = 0, attr = -1;
    std::vector<std::vector<Cell>> cells;
    std::map<std::string, int> sgr;
};

// A page of a text in the reader's way: a head row, text rows 2..24 from line `top` on, with a
// cursor bar on line `bar`, and a key row.
screen::Screen Page(int top, int bar) {
    screen::Screen s;
    s.rows = 25;
    const std::string head = "Kopf der Seite", keys = "[F1]INFO [ESC]ENDE";
    for (int c = 1; c <= 80; ++c) {
        s.At(1, c) = {static_cast<std::uint8_t>(c <= 14 ? head[c - 1] : ' '), 0x1F};
        s.At(25, c) = {static_cast<std::uint8_t>(c <= 18 ? keys[c - 1] : ' '), 0x70};
    }
    for (int r = 2; r <= 24; ++r) {
        const int line = top + r - 2;
        // Lines that differ in most of their cells, as a text's lines do.
        std::string text = std::to_string(line) + ":";
        for (unsigned w = static_cast<unsigned>(line) * 2654435761u; text.size() < 70;
             w = w * 1103515245u + 12345u)
            text += std::string(1 + (w >> 28) % 6, static_cast<char>('a' + (w >> 20) % 26)) +
                    (w & 64 ? " " : "\xdb");
        for (int c = 1; c <= 80; ++c) {
            const std::uint8_t ch =
                c <= static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[c - 1]) : ' ';
            s.At(r, c) = {ch, static_cast<std::uint8_t>(line == bar ? 0x4E : (c % 9 == 0 ? 0x1E : 0x17))};
        }
    }
    return s;
}

// Scrolling a page by one line either way, by a few lines, a jump to another page and a change
// of single cells: the emulator ends on the next screen each time, and a scroll by one line
// moves the rows instead of sending them.
TEST(ScreenBytes, UpdatesShowTheNextScreenAndScrollMovesRows) {
    struct Case {
        const char* what;
        int top, bar, next_top, next_bar;
        std::size_t most_bytes;
    } cases[] = {
        {"one line down", 1, 23, 2, 24, 400},     {"one line up", 5, 5, 4, 4, 400},
        {"three lines down", 1, 10, 4, 12, 1500}, {"another page", 1, 1, 200, 200, 8000},
        {"the bar moves", 1, 3, 1, 4, 400},
    };
    for (const Case& c : cases)
        for (const Caps& caps : {kCaps, kErasing}) {
            SCOPED_TRACE(std::string(c.what) + (caps.erase_in_colour ? ", erasing in colour" : ""));
            Emulator term(25);
            screen::Screen shown;
            int attr = -1;
            std::string out;
            const screen::Screen first = Page(c.top, c.bar);
            Update(first, shown, true, caps, false, attr, out);
            term.Play(out);
            term.Expect(first);
            out.clear();
            const screen::Screen next = Page(c.next_top, c.next_bar);
            Update(next, shown, false, caps, false, attr, out);
            term.Play(out);
            term.Expect(next);
            EXPECT_LE(out.size(), c.most_bytes);
            EXPECT_EQ(shown.cells, next.cells);
        }
}

// Without line deletion and insertion every changed cell is sent; an update with nothing
// changed sends nothing.
TEST(ScreenBytes, WithoutLineCodesRowsAreSentAndNoChangeSendsNothing) {
    Emulator term(25);
    screen::Screen shown;
    int attr = -1;
    std::string out;
    Update(Page(1, 1), shown, true, Caps{}, false, attr, out);
    term.Play(out);
    out.clear();
    Update(Page(2, 2), shown, false, Caps{}, false, attr, out);
    term.Play(out);
    term.Expect(Page(2, 2));
    EXPECT_EQ(out.find("\x1b[M"), std::string::npos);
    EXPECT_GT(out.size(), 2000u);
    out.clear();
    Update(Page(2, 2), shown, false, kCaps, false, attr, out);
    EXPECT_EQ(out, "");
}

}  // namespace
