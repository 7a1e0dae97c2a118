// The run-time error box: head and number, the explanation in the current language, the
// fallback, the width rule, and the silent armed trap.
#include "frame/errors.h"
#include "frame_fixture.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "screenkit/keys.h"

namespace {

using frametest::FindRow;
using frametest::FrameTest;
using frametest::RowOf;

constexpr unsigned char kShade = 0xB1;  // frame type 6

// Left and right frame columns of the box on row.
std::pair<int, int> FrameColumns(const screen::Screen& s, int row) {
    // Zero means that no frame cell was found yet, which works because columns count from 1. On a
    // row without the shade character the result is {0, 0}.
    int left = 0, right = 0;
    for (int c = 1; c <= 80; ++c)
        if (s.At(row, c).ch == kShade) {
            if (!left) left = c;
            right = c;
        }
    return {left, right};
}

// An empty error_text expects the stock explanation for the number; a filled one replaces it. The
// width counts both frame columns.
struct Case {
    int language;
    int number;
    std::string error_text;
    std::string head, explanation;
    int width;
};

// The box is 40 columns wide unless the explanation needs more: 50 characters give 50 + 4 = 54.
// Numbers without a stock explanation get the fallback line in the current language.
TEST_F(FrameTest, ErrorBoxShowsNumberAndExplanation) {
    const Case cases[] = {
        {0, 53, "", "FEHLER-NUMMER 53", "DATEI NICHT GEFUNDEN", 40},
        {1, 61, "", "ERROR-NUMBER 61", "THE DATAMEDIUM IS FULL", 40},
        {0, 94, "", "FEHLER-NUMMER 94", "<<< KEINE ERKLÄRUNG >>>"_cp, 40},
        {1, 94, "", "ERROR-NUMBER 94", "<<< NO  EXPLANATION >>>", 40},
        {1, 200, "", "ERROR-NUMBER 200", "<<< NO  EXPLANATION >>>", 40},
        {0, 53, std::string(50, 'x'), "FEHLER-NUMMER 53", std::string(50, 'x'), 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        con->shots.clear();
        int bells = con->bells();
        frame::F().Language = c.language;
        frame::F().ErrorText = c.error_text;
        // RaiseError waits for a key inside its box, so Escape has to be queued before the call.
        con->Key(kit::key::kEsc);
        frame::RaiseError(c.number);
        EXPECT_EQ(frame::F().ErrorTrap, c.number);
        EXPECT_EQ(con->bells(), bells + 1);
        // The extra text serves one error only; left in place, it would explain the next error
        // wrongly.
        EXPECT_TRUE(frame::F().ErrorText.empty());
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);

        const auto& shown = Waiting();
        int head = FindRow(shown, c.head);
        ASSERT_GT(head, 0);
        EXPECT_EQ(FindRow(shown, c.explanation), head + 2);
        EXPECT_EQ(FindRow(shown, "[ESC]"), head + 4);
        // The frame is measured two rows above the heading, and both ends count: columns 21 to 60
        // would be a width of 40.
        auto [left, right] = FrameColumns(shown, head - 2);
        EXPECT_EQ(right - left + 1, c.width);
        EXPECT_EQ(shown.At(head, left).attr, 0x4E);
        std::string row = RowOf(shown, head);
        std::size_t at = row.find(c.head);
        EXPECT_EQ(shown.At(head, static_cast<int>(at) + 1).attr, 0x4F);         // colour character "O"
        // One column of tolerance covers odd lengths: a 15-character heading has its exact middle
        // at 32.5, so starting at 32 or 33 is accepted.
        EXPECT_NEAR(static_cast<double>(at), (80 - c.head.size()) / 2.0, 1.0);  // centred
    }
}

// While the trap is armed, a failure only leaves its number in ErrorTrap: no bell, no box and no
// change to the screen. No key is queued here, since nothing may wait for one.
TEST_F(FrameTest, ArmedTrapStoresSilently) {
    auto before = screen::Current().cells;
    frame::ArmTrap();
    EXPECT_FALSE(frame::TrapCaught());
    EXPECT_FALSE(dos::ProbeFile(dos::DosPathFromHost((dir / "MISSING.DAT").string())));
    EXPECT_EQ(frame::F().ErrorTrap, 53);
    EXPECT_TRUE(frame::TrapCaught());
    EXPECT_EQ(con->bells(), 0);
    EXPECT_TRUE(screen::Current().cells == before);
}

// A scope keeps a failure inside it for its caller (kShown: shows it in the box) and gives the
// caller's trap back as it was: idle, armed by the caller, or holding what the caller caught.
TEST_F(FrameTest, TrapScopeGivesTheCallersTrapBack) {
    struct ScopeCase {
        // The trap value before the scope: 0 is idle, -1 is armed, and a positive number is an
        // error already caught.
        int before;
        frame::TrapScope::Mode mode;
        int bells;
    };
    const ScopeCase cases[] = {
        {0, frame::TrapScope::kArmed, 0},  {-1, frame::TrapScope::kArmed, 0},
        {53, frame::TrapScope::kArmed, 0}, {0, frame::TrapScope::kShown, 1},
        {-1, frame::TrapScope::kShown, 1},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.mode);
        frame::F().ErrorTrap = c.before;
        const int bells = con->bells();
        {
            // The scope gives the old value back when it is destroyed, so ErrorTrap is compared
            // only after the inner block has ended.
            const frame::TrapScope trap(c.mode);
            // The scope starts empty even when the caller's trap already holds 53, so an older
            // error is not taken for a new one.
            EXPECT_EQ(trap.Caught(), 0);
            // Escape is queued only when a box will read it; otherwise it would stay in the queue
            // for a later case.
            if (c.bells) con->Key(kit::key::kEsc);  // the box waits for it
            frame::RaiseError(61);
            EXPECT_EQ(trap.Caught(), 61);
        }
        EXPECT_EQ(con->bells(), bells + c.bells);
        EXPECT_EQ(frame::F().ErrorTrap, c.before);
        con->shots.clear();
    }
}

// The fixture sets up another program, so the switch is made here. For this one the number is
// still stored, but the box is skipped even with the trap idle.
TEST_F(FrameTest, ColourEditorNeverShowsTheBox) {
    frame::F().program = frame::Program::kTintorax;
    frame::RaiseError(53);
    EXPECT_EQ(frame::F().ErrorTrap, 53);
    EXPECT_EQ(con->bells(), 0);
    EXPECT_TRUE(con->shots.empty());
}

// The error box goes through the same pending text and buttons that a caller fills in before
// opening its own box. They must come out unchanged, or the caller's next box would appear empty
// or without its buttons.
TEST_F(FrameTest, ErrorBoxLeavesTheCallersNextBoxAlone) {
    frame::Boxes().BoxText = "O0|0mine|";
    frame::Boxes().BoxButtons = "2";
    con->Key(kit::key::kEsc);
    frame::RaiseError(57);
    EXPECT_EQ(frame::Boxes().BoxText, "O0|0mine|");
    EXPECT_EQ(frame::Boxes().BoxButtons, "2");
}

}  // namespace
