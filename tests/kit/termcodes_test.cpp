// Decoding of terminal input (raw bytes and ncurses key names) into DOS keys and clicks, the
// SGR codes of attributes and the lines made of cell rows, without a terminal.
#include "platform/console/termcodes.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "screenkit/keys.h"

namespace {

using console::Event;
using console::termcodes::Decode;
using console::termcodes::FromKeyName;

using kit::key::Ext;

struct ByteCase {
    std::string bytes;
    std::string key;  // DOS form
    std::size_t used;
};

TEST(KeyDecoding, RawBytesGiveDosKeys) {
    const ByteCase cases[] = {
        {"a", "a", 1},
        {"\x1b", "\x1b", 1},  // a lone Escape
        {"\x1b"
         "x",
         Ext(45), 2},  // Alt-X
        {"\x1b"
         "Q",
         Ext(16), 2},  // Alt-Q, capital too
        {"\x1b"
         "1",
         Ext(120), 2},                      // Alt-1
        {"\x1b\x1b", "\x1b", 1},            // Escape, then Escape
        {"\x03", std::string(2, '\0'), 1},  // Ctrl-C as Ctrl-Break
        {"\x7f", "\b", 1},
        {"\x08", "\b", 1},
        {"\r", "\r", 1},
        {"\n", "\r", 1},
        {"\t", "\t", 1},
        {"\xc3\xa4", "\x84", 2},      // UTF-8 ä is CP437 132
        {"\xc3\x9f", "\xe1", 2},      // ß
        {"\xe2\x96\xba", "\x10", 3},  // ► is CP437 16
        {"\x84", "\x84", 1},          // a CP437 byte as it is
        {"\x1b[A", Ext(72), 3},
        {"\x1b[B", Ext(80), 3},
        {"\x1b[C", Ext(77), 3},
        {"\x1b[D", Ext(75), 3},
        {"\x1bOA", Ext(72), 3},  // application cursor mode
        {"\x1b[H", Ext(71), 3},
        {"\x1b[F", Ext(79), 3},
        {"\x1b[1~", Ext(71), 4},
        {"\x1b[4~", Ext(79), 4},
        {"\x1b[2~", Ext(82), 4},
        {"\x1b[3~", Ext(83), 4},
        {"\x1b[5~", Ext(73), 4},
        {"\x1b[6~", Ext(81), 4},
        {"\x1b[5;5~", Ext(132), 6},   // Ctrl-PgUp
        {"\x1b[6;5~", Ext(118), 6},   // Ctrl-PgDn
        {"\x1b[1;5D", Ext(115), 6},   // Ctrl-Left
        {"\x1b[1;3A", Ext(152), 6},   // Alt-Up
        {"\x1bOP", Ext(59), 3},       // F1
        {"\x1bOS", Ext(62), 3},       // F4
        {"\x1b[15~", Ext(63), 5},     // F5
        {"\x1b[21~", Ext(68), 5},     // F10
        {"\x1b[11~", Ext(59), 5},     // F1 (rxvt, linux console)
        {"\x1b[1;2P", Ext(84), 6},    // Shift-F1
        {"\x1b[23;2~", Ext(135), 7},  // Shift-F11
        {"\x1b[Z", Ext(15), 3},       // Shift-Tab
        {"\x1b[A"
         "b",
         Ext(72), 3},  // only the first key is taken
    };
    for (const auto& c : cases) {
        Event ev;
        std::size_t used = Decode(c.bytes, ev);
        EXPECT_EQ(used, c.used) << testing::PrintToString(c.bytes);
        EXPECT_EQ(ev.kind, Event::kKey) << testing::PrintToString(c.bytes);
        EXPECT_EQ(ev.key, c.key) << testing::PrintToString(c.bytes);
    }
}

TEST(KeyDecoding, UnfinishedSequenceWaitsOrIsEscape) {
    Event ev;
    EXPECT_EQ(Decode("\x1b[5;", ev, {true, false}), 0u);
    EXPECT_EQ(Decode("\x1b", ev, {true, false}), 0u);
    EXPECT_EQ(Decode("\x1b[5;", ev, {true, true}), 1u);
    EXPECT_EQ(ev.key, "\x1b");
    // A UTF-8 character cut by the read waits for its other bytes ("ä", "░").
    for (std::string cut : {"\xc3", "\xe2", "\xe2\x96"}) {
        EXPECT_EQ(Decode(cut, ev, {true, false}), 0u) << testing::PrintToString(cut);
        EXPECT_EQ(Decode(cut, ev, {true, true}), 1u) << testing::PrintToString(cut);
    }
    EXPECT_EQ(Decode("\xc3x", ev, {true, false}), 1u);  // no UTF-8 after all: the CP437 byte
    EXPECT_EQ(ev.key, "\xc3");
    EXPECT_EQ(Decode("\xe2\x96\x91", ev, {true, false}), 3u);
    EXPECT_EQ(ev.key, "\xb0");
}

TEST(KeyDecoding, WithoutAltPrefixEscapeStandsAlone) {
    Event ev;
    EXPECT_EQ(Decode("\x1bx", ev, {false, true}), 1u);
    EXPECT_EQ(ev.key, "\x1b");
}

TEST(KeyDecoding, UnknownSequencesAndCharactersMeanNothing) {
    Event ev;
    EXPECT_EQ(Decode("\x1b[99~", ev), 5u);
    EXPECT_EQ(ev.kind, Event::kNone);
    EXPECT_EQ(Decode("\xe2\x82\xac", ev), 3u);  // the euro sign is not in CP437
    EXPECT_EQ(ev.kind, Event::kNone);
}

struct MouseCase {
    std::string bytes;
    Event::Kind kind;
    int button, row, col;
};

TEST(KeyDecoding, MouseReports) {
    const MouseCase cases[] = {
        {"\x1b[<0;10;5M", Event::kMouse, 1, 5, 10},    // SGR left press at column 10, row 5
        {"\x1b[<2;80;25M", Event::kMouse, 2, 25, 80},  // right button
        {"\x1b[<64;3;4M", Event::kMouse, 4, 4, 3},     // wheel up
        {"\x1b[<65;3;4M", Event::kMouse, 5, 4, 3},     // wheel down
        {"\x1b[<0;10;5m", Event::kNone, 0, 0, 0},      // release
        {"\x1b[<32;10;5M", Event::kNone, 0, 0, 0},     // motion with the button held
        {"\x1b[M !&", Event::kMouse, 1, 6, 1},         // X10 coding: left at column 1, row 6
        {"\x1b[M#!&", Event::kNone, 0, 0, 0},          // X10 release
        {"\x1b[M  &", Event::kNone, 0, 0, 0},          // X10 column 0: no cell of the screen
        {"\x1b[M !\x1f", Event::kNone, 0, 0, 0},       // X10 row below 0
        {"\x1b[<0;0;5M", Event::kNone, 0, 0, 0},       // SGR column 0
    };
    for (const auto& c : cases) {
        Event ev;
        EXPECT_EQ(Decode(c.bytes, ev), c.bytes.size()) << testing::PrintToString(c.bytes);
        EXPECT_EQ(ev.kind, c.kind) << testing::PrintToString(c.bytes);
        if (c.kind != Event::kMouse) continue;
        EXPECT_EQ(ev.button, c.button);
        EXPECT_EQ(ev.row, c.row);
        EXPECT_EQ(ev.col, c.col);
    }
}

TEST(KeyDecoding, NcursesKeyNames) {
    const std::pair<const char*, std::string> cases[] = {
        {"KEY_F(1)", Ext(59)},  {"KEY_F(10)", Ext(68)},  {"KEY_F(12)", Ext(134)}, {"KEY_F(13)", Ext(84)},
        {"KEY_F(25)", Ext(94)}, {"KEY_F(49)", Ext(104)}, {"KEY_UP", Ext(72)},     {"KEY_DOWN", Ext(80)},
        {"KEY_LEFT", Ext(75)},  {"KEY_RIGHT", Ext(77)},  {"KEY_HOME", Ext(71)},   {"KEY_END", Ext(79)},
        {"KEY_PPAGE", Ext(73)}, {"KEY_NPAGE", Ext(81)},  {"KEY_IC", Ext(82)},     {"KEY_DC", Ext(83)},
        {"KEY_BTAB", Ext(15)},  {"KEY_BACKSPACE", "\b"}, {"KEY_ENTER", "\r"},     {"kPRV5", Ext(132)},
        {"kNXT5", Ext(118)},    {"kLFT5", Ext(115)},     {"kUP3", Ext(152)},      {"kDC5", Ext(147)},
        {"KEY_MOUSE", ""},      {"kXYZ5", ""},           {"KEY_F(99)", ""},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(FromKeyName(name), key) << name;
}

TEST(Sgr, ColoursSwapRedAndBlueAndUseBrightCodes) {
    using console::termcodes::Sgr;
    EXPECT_EQ(Sgr(0x07, false), "\x1b[0;37;40m");
    EXPECT_EQ(Sgr(0x1F, false), "\x1b[0;97;44m");   // bright white on blue
    EXPECT_EQ(Sgr(0x4E, false), "\x1b[0;93;41m");   // yellow on red
    EXPECT_EQ(Sgr(0xE4, false), "\x1b[0;31;103m");  // red on bright yellow
    EXPECT_EQ(Sgr(0x83, false), "\x1b[0;36;100m");  // cyan on dark grey
}

TEST(Sgr, MonochromeAsTheAdapterShowsIt) {
    using console::termcodes::MonoHidden;
    using console::termcodes::Sgr;
    EXPECT_EQ(Sgr(0x07, true), "\x1b[0m");
    EXPECT_EQ(Sgr(0x0F, true), "\x1b[0;1m");
    EXPECT_EQ(Sgr(0x70, true), "\x1b[0;7m");
    EXPECT_EQ(Sgr(0x01, true), "\x1b[0;4m");
    EXPECT_EQ(Sgr(0x09, true), "\x1b[0;4;1m");
    EXPECT_TRUE(MonoHidden(0x00));
    EXPECT_FALSE(MonoHidden(0x07));
}

// A row of 80 cells: runs of CP437 text with their attributes, then blanks in attribute 7.
struct Run {
    std::string text;
    int attr;
};
std::vector<screen::Cell> CellRow(const std::vector<Run>& runs) {
    std::vector<screen::Cell> row;
    for (const Run& run : runs)
        for (char ch : run.text)
            row.push_back({static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(run.attr)});
    row.resize(screen::kCols, screen::Cell{' ', 7});
    return row;
}

struct LineCase {
    const char* what;
    std::vector<Run> runs;
    bool mono;
    std::string sgr;    // SgrLine
    std::string plain;  // PlainLine
};

TEST(SgrLine, CellsBecomeColouredGlyphsEndingInAReset) {
    const std::string blanks76(76, ' ');
    const LineCase cases[] = {
        {"bar keeps its colour over the whole row",
         {{" VLX" + std::string(76, ' '), 0x70}},
         false,
         "\x1b[0;30;47m VLX" + blanks76 + "\x1b[0m",
         " VLX"},
        {"bright background bar",
         {{" <<<" + std::string(76, ' '), 0x80}},
         false,
         "\x1b[0;30;100m <<<" + blanks76 + "\x1b[0m",
         " <<<"},
        {"trailing blanks on black are left out",
         {{"Zeile 1  ", 0x07}, {"  ", 0x0F}},
         false,
         "\x1b[0;37;40mZeile 1\x1b[0m",
         "Zeile 1"},
        {"a blank row gives nothing", {}, false, "", ""},
        {"one code per change of attribute",
         {{"ab", 0x1F}, {"c", 0x4E}, {"d", 0x07}},
         false,
         "\x1b[0;97;44mab\x1b[0;93;41mc\x1b[0;37;40md\x1b[0m",
         "abcd"},
        {"glyphs from the code page, code 0 as a blank",
         {{"►ä"_cp + std::string(1, '\0') + "x", 0x07}},
         false,
         "\x1b[0;37;40m►ä x\x1b[0m",
         "►ä x"},
        {"a coloured blank at the end stays",
         {{"x", 0x07}, {" ", 0x10}},
         false,
         "\x1b[0;37;40mx\x1b[0;30;44m \x1b[0m",
         "x"},
        {"monochrome bar in reverse",
         {{" VLX" + std::string(76, ' '), 0x70}},
         true,
         "\x1b[0;7m VLX" + blanks76 + "\x1b[0m",
         " VLX"},
        {"monochrome: blanks without reverse or underline are left out",
         {{"Ende", 0x0F}, {"   ", 0x80}},
         true,
         "\x1b[0;1mEnde\x1b[0m",
         "Ende"},
        {"monochrome: underlined blanks stay",
         {{"a", 0x07}, {" ", 0x01}},
         true,
         "\x1b[0ma\x1b[0;4m \x1b[0m",
         "a"},
        {"monochrome: black on black hides its text",
         {{"a", 0x07}, {"geheim", 0x00}, {"b", 0x07}},
         true,
         "\x1b[0ma\x1b[0m      \x1b[0mb\x1b[0m",
         "ageheimb"},
        {"monochrome: hidden text at the end is left out",
         {{"a", 0x07}, {"geheim", 0x00}},
         true,
         "\x1b[0ma\x1b[0m",
         "ageheim"},
    };
    for (const auto& c : cases) {
        auto row = CellRow(c.runs);
        EXPECT_EQ(console::termcodes::SgrLine(row, c.mono), c.sgr) << c.what;
        EXPECT_EQ(console::termcodes::PlainLine(row), c.plain) << c.what;
    }
}

}  // namespace
