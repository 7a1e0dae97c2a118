// The pop-up menu on the headless console: hot keys, the selection bar over separators and
// disabled items, mouse and wheel, colours of the levels, Escape and the menu bar's extra keys.
#include "frame/popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/boxes.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/dos/drives.h"
#include "platform/dos/init.h"
#include "platform/screen/screen.h"
#include "screenkit/keys.h"
#include "screenkit/kit.h"
#include "support/frame_env.h"

namespace {

// Rows and columns count from 1, but the string from RowText counts from 0, so substr(kLeft, n)
// starts at column kLeft + 1, the first one inside the frame.
constexpr int kTop = 5, kLeft = 10;

// Element e (1..7) of level L holds 16 * L + e, except the frame type (element 1), which is 1.
std::string TestBlock() {
    std::string block = "TINTORAX";
    // Six levels of seven bytes follow the eight letters. Level 2, element 5 gives 37; the largest
    // value, 87, still fits a signed char.
    for (int level = 0; level <= 5; ++level)
        for (int e = 1; e <= 7; ++e) block += static_cast<char>(e == 1 ? 1 : 16 * level + e);
    // The length must be given: built from the literal alone, the string would end at the first
    // zero byte and add nothing.
    block += std::string("\0\0\0", 3);
    return block;
}
// Holds for elements 2 to 7 only, since element 1 is 1 in every level of the block.
int LevelColour(int level, int element) {
    return 16 * level + element;
}

// Keys and clicks are queued before the menu runs, and the checks then read the screen, Menu() and
// Boxes(). A choice leaves the box open, so tests that run several menus reset Boxes() in between.
class Popup : public ::testing::Test {
  protected:
    void SetUp() override {
        console_ = &console::InstallHeadless();
        support::FreshFrame(frame::Program::kRigon, TestBlock());
        frame::F().ShadowSide = 0;
        frame::F().ShadowWidth = 0;
        frame::F().CommandLine = "/";
    }
    // Runs the menu with the keys (DOS form, one per element) queued; returns MenuResult.
    int Run(const std::string& items, const std::vector<std::string>& keys, int& selection, int level = 1) {
        // Keys go behind anything already queued, so a test that wants a click first calls Click
        // before Run.
        for (const auto& k : keys) console_->Key(k);
        frame::Menu().MenuItems = items;
        // The selection goes in as the start item and comes back as the final one. The result is
        // the hot key's character code, or 27 when the menu ends without a choice.
        frame::PopupMenu(kTop, kLeft, level, selection);
        return frame::Menu().MenuResult;
    }
    // Items count from 1, because row kTop itself holds the upper edge of the frame.
    static int ItemRow(int index) { return kTop + index; }
    console::Headless* console_ = nullptr;
};

using kit::key::kDown;
using kit::key::kEnd;
using kit::key::kEsc;
using kit::key::kHome;
using kit::key::kReturn;
using kit::key::kUp;

// The first character of an item is its hot key and is not part of the text: "BBildschoner" gives
// 'B' and "Bildschoner". No Return is queued, so the letter alone must end the menu.
TEST_F(Popup, HotKeyInSmallLetterChoosesAtOnce) {
    int sel = 1;
    EXPECT_EQ(Run("AAnleitungen|BBildschoner|", {"b"}, sel), 'B');
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(frame::Menu().MenuText, "Bildschoner");
    // The submenu goes one row below the chosen item and two columns in: row 5 + 2 + 1 = 8, column
    // 12.
    EXPECT_EQ(frame::Menu().SubMenuTop, kTop + 2 + 1);
    EXPECT_EQ(frame::Menu().SubMenuLeft, kLeft + 2);
    EXPECT_EQ(frame::Boxes().BoxLevel, 1) << "the box stays open after a choice";
    EXPECT_TRUE(frame::Menu().MenuItems.empty());
}

TEST_F(Popup, ItemsAndHotKeysAreDrawnInTheLevelColours) {
    int sel = 1;
    // Down moves the bar to item 2, which leaves row 1 in its normal colours. Both texts have 11
    // letters, so the inside of the box is 13 columns wide.
    EXPECT_EQ(Run("AAnleitungen|BBildschoner|", {kDown, kReturn}, sel, 2), 'B');
    // Row 1 not selected: blank, hot key "A" in the hot-key colour, text in the item colour.
    EXPECT_EQ(screen::RowText(ItemRow(1)).substr(kLeft, 13), " Anleitungen ");
    EXPECT_EQ(screen::AttrAt(ItemRow(1), kLeft + 2), LevelColour(2, 5));
    EXPECT_EQ(screen::AttrAt(ItemRow(1), kLeft + 3), LevelColour(2, 4));
    // Row 2 carries the bar over width + 2 columns.
    for (int c = kLeft + 1; c <= kLeft + 13; ++c) EXPECT_EQ(screen::AttrAt(ItemRow(2), c), LevelColour(2, 6));
    EXPECT_EQ(screen::AttrAt(kTop, kLeft), LevelColour(2, 2)) << "frame in the box colour";
}

TEST_F(Popup, MonochromeUsesLevelFive) {
    frame::F().MonoDisplay = 1;
    // Whatever level is asked for, the expected attributes are those of level 5: 84 for text, 85
    // for the hot key and 86 for the bar.
    for (int level = 1; level <= 4; ++level) {
        // The previous round ended with a choice and left its box open; without this reset the
        // levels would pile up.
        frame::Boxes() = frame::BoxState{};
        int sel = 2;
        EXPECT_EQ(Run("EEins|ZZwei|", {kReturn}, sel, level), 'Z');
        EXPECT_EQ(screen::AttrAt(ItemRow(1), kLeft + 3), LevelColour(5, 4)) << level;
        EXPECT_EQ(screen::AttrAt(ItemRow(1), kLeft + 2), LevelColour(5, 5)) << level;
        EXPECT_EQ(screen::AttrAt(ItemRow(2), kLeft + 3), LevelColour(5, 6)) << level;
    }
}

// start and selection count separators and disabled items too, so in "AEins|-|BZwei|" the B item
// is number 3.
struct MoveCase {
    const char* what;
    std::string items;
    int start;
    std::vector<std::string> keys;
    int result;
    int selection;
};

TEST_F(Popup, SelectionBarMoves) {
    const MoveCase cases[] = {
        {"down skips a separator", "AEins|-|BZwei|", 1, {kDown, kReturn}, 'B', 3},
        {"up skips a separator", "AEins|-|BZwei|", 3, {kUp, kReturn}, 'A', 1},
        {"up on the first item wraps", "AEins|BZwei|CDrei|", 1, {kUp, kReturn}, 'C', 3},
        {"down on the last item wraps", "AEins|BZwei|CDrei|", 3, {kDown, kReturn}, 'A', 1},
        {"up wraps over a separator at the end", "AEins|BZwei|═|"_cp, 1, {kUp, kReturn}, 'B', 2},
        {"home and end", "AEins|BZwei|CDrei|", 2, {kEnd, kReturn}, 'C', 3},
        {"home", "AEins|BZwei|CDrei|", 3, {kHome, kReturn}, 'A', 1},
        {"down skips a disabled item", "AEins|@Gesperrt|CDrei|", 1, {kDown, kReturn}, 'C', 3},
        {"start below 1 means 1", "AEins|BZwei|", -4, {kReturn}, 'A', 1},
        {"start past the end wraps to 1", "AEins|BZwei|", 9, {kReturn}, 'A', 1},
        {"start on a separator moves on", "-|AEins|", 1, {kReturn}, 'A', 2},
        {"digit hot key", "1»1« Alle|2»2« Disketten|"_cp, 1, {"2"}, '2', 2},
        {"blank key: plain item without hot key", " Textfarbe|HHotkeyfarbe|", 2, {kUp, kReturn}, ' ', 1},
    };
    for (const MoveCase& c : cases) {
        frame::Boxes() = frame::BoxState{};
        // The menu writes the final item back, so it gets a copy and the table stays constant.
        int sel = c.start;
        EXPECT_EQ(Run(c.items, c.keys, sel), c.result) << c.what;
        EXPECT_EQ(sel, c.selection) << c.what;
    }
}

TEST_F(Popup, SeparatorIsAFullWidthLineInTheBoxColour) {
    int sel = 1;
    // Return chooses item 1 at once, and the box stays on the screen for the checks below.
    Run("AEins|═|BZweiundzwanzig|"_cp, {kReturn}, sel);
    const int width = 14;  // "Zweiundzwanzig", the longest text
    std::string row = screen::RowText(ItemRow(2));
    // The line fills the text width and the blank on either side, 16 columns in all. 0xCD is the
    // code page 437 byte of the double line.
    EXPECT_EQ(row.substr(kLeft, width + 2), std::string(width + 2, static_cast<char>(0xCD)));
    EXPECT_EQ(screen::AttrAt(ItemRow(2), kLeft + 1), LevelColour(1, 2));
}

TEST_F(Popup, DisabledItemCannotBeChosen) {
    const std::string items = "AEins|@Xgesperrt|CDrei|";
    int sel = 1;
    // Its letter is no hot key: "x" is refused and rings the bell; Return still chooses item 1.
    EXPECT_EQ(Run(items, {"x", kReturn}, sel), 'A');
    EXPECT_GE(console_->bells(), 1);
    EXPECT_EQ(screen::AttrAt(ItemRow(2), kLeft + 3), LevelColour(1, 7));
    // A click on its row does nothing; Escape ends.
    frame::Boxes() = frame::BoxState{};
    sel = 1;
    // The click comes before Escape, so a result of 27 shows that it chose nothing.
    console_->Click(ItemRow(2), kLeft + 4);
    EXPECT_EQ(Run(items, {kEsc}, sel), 27);
    EXPECT_EQ(sel, 1);
    // Up from item 3 lands on item 1.
    frame::Boxes() = frame::BoxState{};
    sel = 3;
    EXPECT_EQ(Run(items, {kUp, kReturn}, sel), 'A');
}

TEST_F(Popup, MouseClickAndWheel) {
    int sel = 1;
    // The click alone both selects and chooses item 3; no key is queued that could end the menu.
    console_->Click(ItemRow(3), kLeft + 5);
    EXPECT_EQ(Run("AEins|BZwei|CDrei|", {}, sel), 'C');
    EXPECT_EQ(sel, 3);
    frame::Boxes() = frame::BoxState{};
    sel = 1;
    // The bar goes from 1 to 2 to 3 and back to 2, so Return yields 'B'. The pointer stays on item
    // 1, which shows that the wheel moves the bar without choosing the row under it.
    console_->Click(ItemRow(1), kLeft + 5, 5);  // wheel down
    console_->Click(ItemRow(1), kLeft + 5, 5);
    console_->Click(ItemRow(1), kLeft + 5, 4);  // wheel up
    EXPECT_EQ(Run("AEins|BZwei|CDrei|", {kReturn}, sel), 'B');
}

TEST_F(Popup, EscapeClosesAndKeepsTheSelection) {
    // Text under the future box makes the later comparison prove that closing restores the
    // background.
    kit::PrintAt(ItemRow(1), kLeft + 2, "Hintergrund", 0x07);
    const std::string before = screen::RowText(ItemRow(1));
    int sel = 2;
    // Down has already moved the bar to item 3, yet Escape must leave the caller's selection at 2.
    EXPECT_EQ(Run("AEins|BZwei|CDrei|", {kDown, kEsc}, sel), 27);
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    EXPECT_EQ(screen::RowText(ItemRow(1)), before);
    EXPECT_EQ(frame::Menu().SubMenuTop, kTop);
    EXPECT_EQ(frame::Menu().SubMenuLeft, kLeft);
}

TEST_F(Popup, LeftAndRightMoveTheMenuBarColumn) {
    struct Case {
        int column;
        std::string key;
        int expected;
    };
    // With four columns, left from 1 wraps to 4 and right from 4 wraps to 1. The arrow keys are
    // written in full because kLeft alone is the box column here.
    const Case cases[] = {{1, kit::key::kLeft, 4}, {4, kit::key::kRight, 1}, {2, kit::key::kRight, 3}};
    for (const Case& c : cases) {
        frame::Boxes() = frame::BoxState{};
        kit::KeyFlush();
        frame::Menu().MenuBarColumns = 4;
        frame::Menu().MenuBarColumn = c.column;
        // Set again in each round, since the menu empties the extra keys when it ends.
        frame::Menu().MenuExtraKeys = kit::key::kLeft + kit::key::kRight;
        int sel = 1;
        EXPECT_EQ(Run("AEins|BZwei|", {c.key}, sel), 27);
        EXPECT_EQ(frame::Menu().MenuBarColumn, c.expected);
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
        EXPECT_TRUE(frame::Menu().MenuExtraKeys.empty());
        // This Return was not queued by the test; the menu itself leaves it for the next read.
        EXPECT_EQ(kit::ReadKey(0), kReturn) << "Return opens the neighbouring menu";
    }
}

TEST_F(Popup, F1ShowsHelpAndTheMenuStaysOpen) {
    dos::Reset();
    dos::MapDrive('C', SAMPLE_DIR);
    frame::F().ProgramDir = "C:\\";
    frame::F().ProgramName = "KATALOG";
    frame::FillMessages();
    int sel = 2;
    // Escape must be taken by the help box. If F1 opened none, Escape would end the menu with 27
    // instead of letting Return choose 'B'.
    EXPECT_EQ(Run("AEins|BZwei|", {kit::key::kF1, kEsc, kReturn}, sel), 'B');
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(frame::Boxes().BoxLevel, 1);
}

TEST_F(Popup, OrdinaryExtraKeyEndsTheMenu) {
    // The explicit length keeps the zero byte, which fills the second place of the two-byte entry.
    frame::Menu().MenuExtraKeys = std::string("X\0", 2);  // "X" + CHR$(0): an ordinary key
    int sel = 1;
    EXPECT_EQ(Run("AEins|BZwei|", {"X"}, sel), 27);
    // The result is 27 as for Escape, so LastKey is what tells the caller which key ended the
    // menu.
    EXPECT_EQ(frame::F().LastKey, "X");
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

}  // namespace
