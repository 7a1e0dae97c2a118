// Drawing on the headless console: frames of every style, shadows, recolouring, save and
// restore, text output, and the adapter that follows the terminal's size.
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace {

// Returns CP437 bytes, one for each cell, so expected texts with frame characters need the _cp
// suffix.
std::string Row(int row, int col, int count) {
    return kit::ScreenReadText(row, col, count);
}

struct BoxCase {
    int style;
    std::string top, middle, bottom;  // rows of a 3 x 5 box drawn over "x" cells
};

TEST(DrawBox, EveryStyle) {
    const BoxCase cases[] = {
        {0, "     ", "     ", "     "},          {1, "┌───┐"_cp, "│   │"_cp, "└───┘"_cp},
        {2, "╔═══╗"_cp, "║   ║"_cp, "╚═══╝"_cp}, {3, "╓───╖"_cp, "║   ║"_cp, "╙───╜"_cp},
        {4, "╒═══╕"_cp, "│   │"_cp, "╘═══╛"_cp}, {5, "█████"_cp, "█   █"_cp, "█████"_cp},
        {6, "▒▒▒▒▒"_cp, "▒   ▒"_cp, "▒▒▒▒▒"_cp}, {7, "     ", "     ", "_____"},
        {8, "░░░░░"_cp, "░   ░"_cp, "░░░░░"_cp}, {9, "▓▓▓▓▓"_cp, "▓   ▓"_cp, "▓▓▓▓▓"_cp},
    };
    for (const auto& c : cases) {
        console::InstallHeadless();
        kit::FillBox(1, 1, 10, 10, 'x', 0x07);
        // The arguments are row, column, height, width, attribute, style, shadow and clearing.
        // Here the box covers rows 2 to 4 and columns 2 to 6 and its inside is blanked, so the "x"
        // cells vanish even in style 0, whose frame is blank too.
        kit::DrawBox(2, 2, 3, 5, 0x1E, c.style, 0, 1);
        EXPECT_EQ(Row(2, 2, 5), c.top) << "style " << c.style;
        EXPECT_EQ(Row(3, 2, 5), c.middle) << "style " << c.style;
        EXPECT_EQ(Row(4, 2, 5), c.bottom) << "style " << c.style;
        // Rows 1 and 5 touch the box above and below and must still hold the filling.
        EXPECT_EQ(Row(1, 1, 7), "xxxxxxx") << "nothing drawn outside";
        EXPECT_EQ(Row(5, 1, 7), "xxxxxxx") << "nothing drawn outside";
        EXPECT_EQ(kit::ScreenReadAttr(3, 3), 0x1E);
    }
}

TEST(DrawBox, KeepsInsideUnlessClearedAndAttrZeroKeepsColours) {
    console::InstallHeadless();
    kit::FillBox(1, 1, 10, 10, 'x', 0x4F);
    // Attribute 0 leaves the colours of the cells alone, and without clearing only the frame
    // characters are written: the two inner columns keep their "x".
    kit::DrawBox(1, 1, 4, 4, 0, 1, 0, 0);
    EXPECT_EQ(Row(2, 1, 4), "│xx│"_cp);
    EXPECT_EQ(kit::ScreenReadAttr(1, 1), 0x4F);
    kit::DrawBox(1, 1, 4, 4, 0x70, 2, 0, 1);
    EXPECT_EQ(Row(2, 1, 4), "║  ║"_cp);
    EXPECT_EQ(kit::ScreenReadAttr(2, 2), 0x70);
}

TEST(DrawBox, ShadowsRecolourRightOrLeft) {
    console::InstallHeadless();
    kit::FillBox(1, 1, 12, 20, 'x', 0x1F);
    kit::DrawBox(3, 5, 4, 6, 0x70, 1, 2, 1);      // rows 3-6, columns 5-10; shadow right
    // The shadow lies one row down and one column across from the box. For this box it covers
    // column 11 from row 4 to row 7 and row 7 from column 6, which leaves the corner cells (3, 11)
    // and (7, 5) as they were.
    EXPECT_EQ(kit::ScreenReadAttr(3, 11), 0x1F);  // beside the top row: untouched
    EXPECT_EQ(kit::ScreenReadAttr(4, 11), 0x08);
    EXPECT_EQ(kit::ScreenReadAttr(7, 11), 0x08);
    EXPECT_EQ(kit::ScreenReadAttr(7, 6), 0x08);
    EXPECT_EQ(kit::ScreenReadAttr(7, 5), 0x1F);
    EXPECT_EQ(Row(7, 5, 7), "xxxxxxx");       // a shadow keeps the characters
    kit::DrawBox(3, 5, 4, 6, 0x70, 1, 1, 1);  // shadow left
    // Column 4 lay outside the first box and its shadow, so its new colour comes from the left
    // shadow.
    EXPECT_EQ(kit::ScreenReadAttr(4, 4), 0x08);
    EXPECT_EQ(kit::ScreenReadAttr(7, 4), 0x08);
    EXPECT_EQ(kit::ScreenReadAttr(7, 9), 0x08);
}

TEST(Screen, SaveAndRestoreByteForByte) {
    console::InstallHeadless();
    // Cells side by side and one above the other get different characters and attributes, so a
    // block put back one cell off shows. The characters run from 8 at (1, 1) to 255 at (25, 80),
    // which just fits into a byte.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            kit::FillBox(r, c, 1, 1, static_cast<unsigned char>(r * 7 + c), (r + c) & 0xFF);
    const screen::Screen before = screen::Current();
    // Saves rows 5 to 12 and columns 10 to 39. The block carries its own size, which is why
    // ScreenRestore needs only a corner.
    std::string saved = kit::ScreenSave(5, 10, 8, 30);
    kit::DrawBox(5, 10, 8, 30, 0x1F, 2, 0, 1);
    kit::PrintAt(6, 12, "überschrieben"_cp, 0x4E);
    kit::ScreenRestore(5, 10, saved);
    EXPECT_EQ(screen::Current().cells, before.cells);
    // Restoring elsewhere puts the same cells there.
    kit::ScreenRestore(1, 1, saved);
    for (int c = 0; c < 30; ++c) {
        // Compares the first and the last row of the moved block: row 1 came from row 5, row 8
        // from row 12.
        EXPECT_EQ(screen::Current().At(1, 1 + c), before.At(5, 10 + c));
        EXPECT_EQ(screen::Current().At(8, 1 + c), before.At(12, 10 + c));
    }
}

TEST(Screen, WholeScreenSaveOfFiftyRowsOnTwentyFive) {
    console::InstallHeadless();
    kit::PrintAt(25, 80, "z", 0x1F);
    // The request goes 25 rows beyond the screen. The part that exists must still come back in its
    // place, which the bottom right cell shows.
    std::string saved = kit::ScreenSave(1, 1, 50, 80);
    kit::Cls(7);
    kit::ScreenRestore(1, 1, saved);
    EXPECT_EQ(Row(25, 80, 1), "z");
    EXPECT_EQ(kit::ScreenReadAttr(25, 80), 0x1F);
}

TEST(Screen, RecolouringKeepsTheCharacters) {
    console::InstallHeadless();
    kit::PrintAt(3, 3, "Menü"_cp, 0x1F);
    // One row of four cells, columns 3 to 6. Column 7 has to keep the default colour.
    kit::SetAttrBox(3, 3, 1, 4, 0x70);
    EXPECT_EQ(Row(3, 3, 4), "Menü"_cp);
    for (int c = 3; c <= 6; ++c) EXPECT_EQ(kit::ScreenReadAttr(3, c), 0x70);
    EXPECT_EQ(kit::ScreenReadAttr(3, 7), 0x07);
    kit::PrintAtKeepAttr(3, 3, "Neu!");
    EXPECT_EQ(Row(3, 3, 4), "Neu!");
    EXPECT_EQ(kit::ScreenReadAttr(3, 3), 0x70);
}

TEST(Screen, TextOutsideTheScreenIsCut) {
    console::InstallHeadless();
    // Three characters fit into columns 78 to 80. The rest is dropped and does not run on into row
    // 2, unlike with Print.
    kit::PrintAt(1, 78, "abcdef", 0x07);
    EXPECT_EQ(Row(1, 78, 3), "abc");
    EXPECT_EQ(Row(2, 1, 3), "   ");
    kit::PrintAt(26, 1, "x", 0x07);  // below the last row: nothing
    EXPECT_EQ(kit::ScreenReadText(26, 1, 1), " ");
}

TEST(Screen, PrintWrapsAndScrolls) {
    console::InstallHeadless();
    // "a" and "b" fill columns 79 and 80, and "c" needs a row 26. The screen moves up by one, so
    // "c" lands at the start of row 25 with the cursor behind it in column 2.
    kit::Locate(25, 79);
    kit::Print("abc", 0x07);
    EXPECT_EQ(Row(24, 79, 2), "ab");  // the screen scrolled up one row
    EXPECT_EQ(Row(25, 1, 1), "c");
    EXPECT_EQ(kit::CursorRow(), 25);
    EXPECT_EQ(kit::CursorCol(), 2);
}

TEST(Text, ColorAttrAndCenterText) {
    // The background goes into the high four bits and the foreground into the low four: 1 * 16 +
    // 15 is 0x1F and 14 * 16 + 4 is 0xE4.
    EXPECT_EQ(kit::ColorAttr(15, 1), 0x1F);
    EXPECT_EQ(kit::ColorAttr(4, 14), 0xE4);
    // The blanks around the text are shared out anew while the length stays: 10 cells less 2
    // letters leave 8, four on each side. Text without room or without letters comes back as it
    // was.
    EXPECT_EQ(kit::CenterText("  ab      "), "    ab    ");
    EXPECT_EQ(kit::CenterText("abc"), "abc");
    EXPECT_EQ(kit::CenterText("    "), "    ");
}

// ega and vga are what the kit must report for a terminal of that height; the other numbers are
// the rows in use at the start and after asking for 43 and 50.
struct AdapterCase {
    int terminal_rows;
    bool ega, vga;
    int rows_at_start, rows_for_43, rows_for_50;
};

TEST(Adapter, FollowsTheTerminal) {
    // The kit works with 25, 43 or 50 rows and takes the most that fit, so a terminal of 49 rows
    // gives 43. Asking for more than fits is no error: 50 on a terminal of 43 leaves 43.
    const AdapterCase cases[] = {{25, false, false, 25, 25, 25},
                                 {43, true, false, 43, 43, 43},
                                 {49, true, false, 43, 43, 43},
                                 {60, true, true, 50, 43, 50}};
    for (const auto& c : cases) {
        console::InstallHeadless(c.terminal_rows);
        kit::KitInit();
        EXPECT_EQ(kit::GetScreenRows(), c.rows_at_start) << c.terminal_rows;
        EXPECT_EQ(kit::IsEGA(), c.ega);
        EXPECT_EQ(kit::IsVGA(), c.vga);
        EXPECT_EQ(kit::IsCGA(), !c.ega);
        kit::SetScreenLines(43);
        EXPECT_EQ(kit::GetScreenRows(), c.rows_for_43) << c.terminal_rows;
        kit::SetScreenLines(50);
        EXPECT_EQ(kit::GetScreenRows(), c.rows_for_50) << c.terminal_rows;
        kit::SetScreenLines(25);
        EXPECT_EQ(kit::GetScreenRows(), 25);
    }
}

TEST(Adapter, MonochromeTerminal) {
    console::InstallHeadless(25, false);
    // KitInit has to follow the installation of the console, because it takes the colour ability
    // from there. The modes are those of the PC BIOS: 7 for monochrome text, 3 for colour text.
    kit::KitInit();
    EXPECT_TRUE(kit::IsMono());
    EXPECT_EQ(kit::GetVideoMode(), 7);
    console::InstallHeadless(25, true);
    kit::KitInit();
    EXPECT_FALSE(kit::IsMono());
    EXPECT_EQ(kit::GetVideoMode(), 3);
}

TEST(Shutdown, AfterExitKeepsTheRowsAsTheyWereAtTheCall) {
    auto& h = console::InstallHeadless();
    kit::KitInit();
    // Colours the whole first row, so that its last cell can show later that blanks keep their
    // colour.
    kit::PrintAt(1, 1, std::string(80, ' '), 0x70);
    kit::PrintAt(1, 2, "eins", 0x70);
    kit::PrintAt(2, 1, "zwei ►"_cp, 0x1E);
    kit::PrintAt(3, 1, "drei", 0x07);
    kit::KitAfterExit(2);
    kit::Cls(7);  // what is drawn after the call is not kept
    kit::KitShutdown();
    // The text form drops the blanks at the end of a row but keeps those at its start. The cell
    // form below has all 80 columns with their colours.
    EXPECT_EQ(h.after_exit(), (std::vector<std::string>{" eins", "zwei ►"_cp}));
    const console::Rows& rows = h.after_exit_rows();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 80u);
    EXPECT_EQ(rows[0][79], (screen::Cell{' ', 0x70}));
    EXPECT_EQ(rows[1][0], (screen::Cell{'z', 0x1E}));
    // The text in row 2 takes cells 0 to 5, so cell 6 is the first one not written to.
    EXPECT_EQ(rows[1][6], (screen::Cell{' ', 0x07}));
}

TEST(Shutdown, AfterExitKeepsNoMoreRowsThanTheScreenHas) {
    auto& h = console::InstallHeadless();
    kit::KitInit();
    kit::KitAfterExit(99);
    kit::KitShutdown();
    EXPECT_EQ(h.after_exit_rows().size(), 25u);
    kit::KitAfterExit(3);
    kit::KitAfterExit(0);  // a later call replaces the rows kept
    kit::KitShutdown();
    EXPECT_TRUE(h.after_exit_rows().empty());
}

}  // namespace

namespace {

TEST(Shutdown, SuspendHandsTheConsoleOver) {
    auto& h = console::InstallHeadless();
    kit::KitInit();
    kit::SuspendForChild();
    kit::ResumeAfterChild();
    // Suspending and resuming belong together, and the pair counts as one suspension.
    EXPECT_EQ(h.suspends(), 1);
}

}  // namespace
