// Boxes on the headless screen: growth to the text, shadow room, the stack of saved areas,
// buttons as mouse fields and the question box's answers.
#include "frame/keys.h"
#include "frame_fixture.h"

namespace {

using frametest::FindRow;
using frametest::FrameTest;
using frametest::RowOf;

constexpr unsigned char kDoubleTopLeft = 0xC9, kDoubleBottomLeft = 0xC8, kDoubleTop = 0xCD;

TEST_F(FrameTest, TextWithThreeLinesGrowsTheBoxToFiveRows) {
    frame::Boxes().BoxText = "O0|0abc|0|";
    frame::OpenBox(5, 10, 2, 20, 0x1F, 2);
    auto& s = screen::Current();
    EXPECT_EQ(s.At(5, 10).ch, kDoubleTopLeft);
    EXPECT_EQ(s.At(9, 10).ch, kDoubleBottomLeft);
    EXPECT_EQ(frame::F().Windows[1].height, 5);
    // Line 2 is centred in the 18 inner columns, in the text's colour character "O".
    EXPECT_EQ(RowOf(s, 7).substr(10, 18), "       abc        ");
    // Three characters in 18 columns leave 7 blanks in front, so "a" stands in column 11 + 7 = 18.
    // The attribute is the code of "O" itself, 0x4F, and not the box's 0x1F.
    EXPECT_EQ(s.At(7, 18).attr, 0x4F);
    // Opening a box uses up the pending text, so the next box does not inherit it.
    EXPECT_TRUE(frame::Boxes().BoxText.empty());
}

// With the shadow on side 4, the box's last column plus the shadow width must not pass column 80.
// An 80-column box therefore starts at column 0 and leaves column 80 to the shadow, which runs one
// row lower than the box: rows 4 to 8 for a box on rows 3 to 7.
TEST_F(FrameTest, RightShadowPushesAFullWidthBoxLeft) {
    auto& f = frame::F();
    f.ShadowSide = 4;
    f.ShadowWidth = 1;
    frame::OpenBox(3, 1, 5, 80, 0x1F, 2);
    EXPECT_EQ(f.Windows[1].left, 0);
    auto& s = screen::Current();
    EXPECT_EQ(s.At(3, 1).ch, kDoubleTop);  // the corner lies off the screen
    for (int row = 4; row <= 8; ++row) EXPECT_EQ(s.At(row, 80).attr, 0x80) << row;
    frame::CloseBox();

    // Columns 3 to 80 would fit the box alone; the one shadow column moves it left by one, to 2 to
    // 79.
    frame::OpenBox(3, 3, 5, 78, 0x1F, 2);
    EXPECT_EQ(f.Windows[1].left, 2);
}

// On a monochrome display the shadow is written as character 178 instead of recolouring what lies
// beneath, and the box's 0x1F becomes inverse video, 0x70. The box covers rows 5 to 9 and columns
// 10 to 29, so row 10 and column 30 are the first cells outside it.
TEST_F(FrameTest, MonochromeShadowIsDrawnWithBlocks) {
    frame::F().ShadowSide = 4;
    frame::F().ShadowWidth = 1;
    frame::F().MonoDisplay = 1;
    frame::OpenBox(5, 10, 5, 20, 0x1F, 2);
    auto& s = screen::Current();
    EXPECT_EQ(s.At(10, 12).ch, 178);  // row below the box
    EXPECT_EQ(s.At(6, 30).ch, 178);   // column right of the box
    EXPECT_EQ(s.At(5, 10).attr, 0x70);
}

// Zero for row and column asks for centring; the column comes from (80 - 40) / 2 + 1 = 21.
TEST_F(FrameTest, CentredBox) {
    frame::OpenBox(0, 0, 7, 40, 0x1F, 2);
    const auto& w = frame::F().Windows[1];
    EXPECT_EQ(w.top, 10);  // (25 - 7) / 2 + 1
    EXPECT_EQ(w.left, 21);
}

// Each box keeps the screen area it covers, and CloseBox puts back the area of the newest one.
// Comparing the whole screen after each close also catches shadow cells that were drawn but not
// saved.
TEST_F(FrameTest, BoxesCloseInReverseOrderAndRestoreTheScreen) {
    auto& s = screen::Current();
    // The pattern changes character and attribute from one cell to the next in both directions, so
    // an area restored one row or column off shows up as a difference.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c)
            s.At(r, c) = screen::Cell{static_cast<std::uint8_t>('A' + (r * 7 + c) % 26),
                                      static_cast<std::uint8_t>((r + c) & 0x7F)};
    // The shadow lies on a different side in each round, so the saved area has to reach beyond the
    // box in each of those directions.
    for (int side : {1, 2, 3, 4}) {
        frame::F().ShadowSide = side;
        frame::F().ShadowWidth = 2;
        auto before = s.cells;
        frame::OpenBox(4, 6, 8, 30, 0x1F, 2);
        auto one = s.cells;
        frame::Boxes().BoxTitle = "Otitle";
        frame::OpenBox(8, 20, 10, 40, 0x2F, 1);
        auto two = s.cells;
        // Centred, this box starts at row 11, column 31, inside the second box, so closing out of
        // order would bring back wrong cells.
        frame::OpenBox(0, 0, 5, 20, 0x3F, 5);
        EXPECT_EQ(frame::Boxes().BoxLevel, 3);
        frame::CloseBox();
        EXPECT_TRUE(s.cells == two) << "side " << side;
        frame::CloseBox();
        EXPECT_TRUE(s.cells == one) << "side " << side;
        frame::CloseBox();
        EXPECT_TRUE(s.cells == before) << "side " << side;
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
        frame::CloseBox();  // nothing open: nothing happens
        EXPECT_TRUE(s.cells == before);
    }
}

// Each "@" switches between the two attributes and takes up no column itself. A bracketed label
// then acts as a key: F1 and ESC give their key codes, while any other word such as "Hilfe" gives
// its first letter.
TEST_F(FrameTest, BracketedLabelsOnAKeyBarAreButtons) {
    frame::PrintHotkeyText(25, "  [@F1@]INFO [@ESC@]ENDE [Hilfe]", 0x70, 0x7F);
    EXPECT_EQ(RowOf(screen::Current(), 25).substr(0, 30), "  [F1]INFO [ESC]ENDE [Hilfe]  ");
    EXPECT_EQ(screen::Current().At(25, 4).attr, 0x7F);  // "F" between the "@"
    EXPECT_EQ(screen::Current().At(25, 7).attr, 0x70);
    // RegisterButtons gets only the row number, so the bar has to be printed before it is called.
    frame::RegisterButtons(25);
    con->Click(25, 4);
    con->Click(25, 14);
    con->Click(25, 23);
    std::vector<std::string> keys;
    for (int i = 0; i < 3; ++i) {
        frame::WaitForKey("");
        keys.push_back(frame::F().LastKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{kit::key::kF1, kit::key::kEsc, "H"}));
}

// The English question accepts "y" but reports "J", so callers compare with one letter in either
// language.
TEST_F(FrameTest, QuestionInEnglishShowsYesNoAndYesAnswersJ) {
    frame::F().Language = 1;
    con->Keys("xy");
    frame::QuestionBox(0, 0, "4", "Delete the list ?");
    // One snapshot is kept for each request for an event, so this takes the last but one, not the
    // final one.
    const auto& shown = Waiting(2);
    int row = FindRow(shown, "[YES] [NO]");
    // FindRow gives 0 when the text is not on the screen, as rows count from 1.
    ASSERT_GT(row, 0);
    EXPECT_GT(FindRow(shown, "Delete the list ?"), 0);
    EXPECT_EQ(frame::F().LastKeyUpper, "J");
    EXPECT_EQ(frame::F().LastKey, "");
    EXPECT_EQ(con->bells(), 1);  // the "x"
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    // The buttons' mouse fields must go with the box, or later clicks on that spot would still
    // produce answers.
    EXPECT_EQ(kit::MouseFieldCount(), 0);
}

TEST_F(FrameTest, ClickOnAButtonAnswersTheQuestion) {
    // Box at row 5, column 10, 5 rows high: "[JA] [NEIN]" on row 9 from column 12, so the
    // label NEIN covers columns 18 to 21.
    con->Click(9, 19);
    frame::QuestionBox(5, 10, "4", "Liste wirklich löschen ?"_cp);
    EXPECT_EQ(RowOf(Waiting(), 9).substr(11, 11), "[JA] [NEIN]");
    EXPECT_EQ(frame::F().LastKeyUpper, "N");
}

// Both "a" and Enter are refused with a bell, which makes two; only Escape ends the box.
TEST_F(FrameTest, InfoBoxWaitsForEscape) {
    con->Keys("a\r");
    con->Key(kit::key::kEsc);
    frame::InfoBox(3, 5, 30, "0|0Fertig.|0|");
    const auto& shown = Waiting();
    EXPECT_GT(FindRow(shown, "Fertig."), 0);
    EXPECT_EQ(frame::F().LastKeyUpper, kit::key::kEsc);
    EXPECT_EQ(con->bells(), 2);
}

// WaitBox returns without reading a key and leaves its box open, so the caller has to close it
// when the work is done.
TEST_F(FrameTest, WaitBoxStaysOpen) {
    frame::WaitBox(0, 0, "DATEI WIRD GELADEN...");
    EXPECT_EQ(frame::Boxes().BoxLevel, 1);
    auto& s = screen::Current();
    EXPECT_GT(FindRow(s, "MOMENT BITTE"), 0);
    EXPECT_EQ(FindRow(s, "MOMENT BITTE") + 2, FindRow(s, "DATEI WIRD GELADEN..."));
    frame::CloseBox();
    EXPECT_EQ(FindRow(s, "MOMENT BITTE"), 0);
}

// The work after a please-wait box waits for no key, so the box must reach the console when it
// opens.
TEST_F(FrameTest, WaitBoxIsShownBeforeItsWork) {
    // Keeps a copy of the last screen handed to the console, since a box that asks for no key
    // leaves no snapshot to look at.
    struct ShowingConsole : support::RecordingConsole {
        using RecordingConsole::RecordingConsole;
        void Show(const screen::Screen& s) override {
            RecordingConsole::Show(s);
            shown = s;
        }
        screen::Screen shown;
    };
    // This local console hides the fixture's con, and the kit is initialised again for the new
    // console before anything is drawn.
    auto& con = support::InstallConsole<ShowingConsole>();
    kit::KitInit();
    frame::WaitBox(0, 0, ">>> DIE SUCHE LÄUFT <<<"_cp);
    EXPECT_GT(FindRow(con.shown, "MOMENT BITTE"), 0);
    EXPECT_GT(FindRow(con.shown, ">>> DIE SUCHE LÄUFT <<<"_cp), 0);
    frame::CloseBox();
}

// The keys are queued first because InputLine blocks until Enter or Escape. End moves behind "abc"
// so that "de" is appended, and the result is trimmed because it can come back padded to the
// field's ten columns.
TEST_F(FrameTest, InputLineEditsAndEscapeKeepsTheOldText) {
    std::string text = "abc";
    con->Key(kit::key::kEnd);
    con->Keys("de\r");
    EXPECT_TRUE(frame::InputLine(0, 0, std::string(10, 'l'), text));
    EXPECT_EQ(frame::TrimRight(text), "abcde");

    std::string kept = "old";
    con->Keys("xyz");
    con->Key(kit::key::kEsc);
    // Escape returns false and must leave the caller's string untouched although "xyz" was already
    // typed.
    EXPECT_FALSE(frame::InputLine(0, 0, std::string(10, 'l'), kept));
    EXPECT_EQ(kept, "old");
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

}  // namespace
