// Leaving: the exit screen's two bars, the .END file, a child process with the screen saved and
// the start-up rows restored around it, and the leave hook.
#include "frame/leave.h"

#include "frame/keys.h"
#include "frame_fixture.h"
#include "platform/dos/init.h"
#include "platform/dos/paths.h"

namespace {

using frametest::FrameTest;
using frametest::RowOf;

class LeaveTest : public FrameTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it makes the fresh frame state and the scratch
        // directory used below.
        FrameTest::SetUp();
        auto& f = frame::F();
        f.ProgramName = "KATALOG";
        f.ProgramDir = dos::DosPathFromHost(dir.string());
        // The directory is kept with a closing backslash so that a file name can be appended
        // directly.
        if (f.ProgramDir.back() != '\\') f.ProgramDir += '\\';
        f.IdentText = "VLX-001 Testkatalog";
    }
    // EndProgram leaves by throwing ProgramExit; -1 shows that it returned instead.
    int EndAndStatus() {
        try {
            frame::EndProgram();
        } catch (const frame::ProgramExit& e) {
            return e.status;
        }
        return -1;
    }
};

// The count is global because the hook is a plain function that can carry no state, so each test
// using it sets it back to 0 first.
int g_hook_calls = 0;
void CountingHook() {
    ++g_hook_calls;
}

TEST_F(LeaveTest, ExitScreenShowsTheTwoBars) {
    g_hook_calls = 0;
    frame::F().LeaveHook = &CountingHook;
    EXPECT_EQ(EndAndStatus(), 0);
    EXPECT_EQ(g_hook_calls, 1);
    auto& s = screen::Current();
    // The bar fills the row: one blank, 19 characters of text and 60 blanks make 80.
    EXPECT_EQ(RowOf(s, 1), " VLX-001 Testkatalog" + std::string(60, ' '));
    EXPECT_EQ(RowOf(s, 2), " <<< A U F   W I E D E R S E H E N >>>" + std::string(42, ' '));
    EXPECT_EQ(s.At(1, 1).attr, 0x70);
    EXPECT_EQ(s.At(2, 80).attr, 0x80);
    EXPECT_EQ(RowOf(s, 4), std::string(80, ' '));
    // Shutting the kit down hands over the rows that stay visible after the exit: the two bars and
    // one plain row. These rows count from 0, so rows[0][79] is row 1, column 80.
    kit::KitShutdown();
    ASSERT_EQ(con->after_exit().size(), 3u);
    EXPECT_EQ(con->after_exit()[1], " <<< A U F   W I E D E R S E H E N >>>");
    // The bars are kept with their colours over the whole row.
    const console::Rows& rows = con->after_exit_rows();
    EXPECT_EQ(rows[0][79].attr, 0x70);
    EXPECT_EQ(rows[1][0].attr, 0x80);
    EXPECT_EQ(rows[1][79].attr, 0x80);
    EXPECT_EQ(rows[2][0].attr, 0x07);
}

// The second bar's 0x80 gives way to 0x70 on a monochrome display.
TEST_F(LeaveTest, MonochromeBarsUseInverseVideo) {
    frame::F().MonoDisplay = 1;
    EndAndStatus();
    EXPECT_EQ(screen::Current().At(2, 1).attr, 0x70);
}

// The file's lines start on row 4, below the bars and a blank row, so 15 lines end on row 18 and
// row 19 stays empty. With the three rows above them, 18 rows remain after the exit.
TEST_F(LeaveTest, EndFileShowsAtMostFifteenLines) {
    std::string text;
    for (int i = 1; i <= 20; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    frametest::WriteBytes(dir / "KATALOG.END", text);
    EXPECT_EQ(EndAndStatus(), 0);
    auto& s = screen::Current();
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(frame::TrimRight(RowOf(s, 3 + i)), "Zeile " + std::to_string(i));
    EXPECT_EQ(frame::TrimRight(RowOf(s, 19)), "");
    EXPECT_EQ(frame::F().ErrorTrap, 0);
    kit::KitShutdown();
    ASSERT_EQ(con->after_exit().size(), 18u);
    EXPECT_EQ(con->after_exit().back(), "Zeile 15");
}

// Reaching the end of the file before the fifteenth line is no error, and a last line without a
// line end is still shown.
TEST_F(LeaveTest, ShortEndFileEndsEarlyWithoutError) {
    frametest::WriteBytes(dir / "KATALOG.END", "Auf Wiedersehen!\r\nBis bald.");
    EXPECT_EQ(EndAndStatus(), 0);
    EXPECT_EQ(frame::TrimRight(RowOf(screen::Current(), 5)), "Bis bald.");
    EXPECT_EQ(con->bells(), 0);
}

TEST_F(LeaveTest, ChildRunsOnTheStartRowsAndTheScreenComesBack) {
    auto& f = frame::F();
    // The new console replaces the one made in the set-up, so con has to be pointed at it and the
    // kit initialised again.
    con = &frametest::InstallSnapshotConsole(50);
    kit::KitInit();
    kit::SetScreenLines(50);
    f.ScreenRows = 50;
    f.StartRows = 25;
    for (int r = 1; r <= 50; ++r) kit::PrintAt(r, 1, "Zeile " + std::to_string(r), 0x1E);
    auto before = screen::Current().cells;
    frame::LeaveProgram(0, "true", 0);
    // The list holds the row count at each suspend: the child saw the 25 start rows, and the
    // console was handed over exactly once.
    ASSERT_EQ(con->rows_at_suspend, std::vector<int>{25});
    EXPECT_EQ(screen::Current().rows, 50);
    EXPECT_TRUE(screen::Current().cells == before);
    EXPECT_EQ(con->bells(), 0);
}

// Both ways of starting a child report a missing program as error 53. The message names only the
// program, without its parameters, and the text on row 5 shows that the old screen returned once
// the box closed.
TEST_F(LeaveTest, AProgramThatIsNotThereIsNamedInABoxOnTheProgramsScreen) {
    // Through the leave screen (the external editor) and as a bare child (the catalog program).
    for (bool bare : {false, true}) {
        SCOPED_TRACE(bare ? "bare child" : "leave screen");
        con->shots.clear();
        kit::Cls(7);
        kit::PrintAt(5, 1, "Menü"_cp, 0x1E);
        con->Key(kit::key::kEsc);
        if (bare)
            frame::RunChildProgram("NICHTDA.EXE C:\\RIGON.INI");
        else
            frame::LeaveProgram(0, "NICHTDA.EXE C:\\RIGON.INI", 0);
        EXPECT_TRUE(con->pending().empty());  // the box waited for its key
        EXPECT_TRUE(con->Showed("BEFEHL ODER DATEINAME NICHT GEFUNDEN: NICHTDA.EXE"));
        EXPECT_TRUE(con->Showed(" 53"));
        EXPECT_EQ(frame::TrimRight(RowOf(screen::Current(), 5)), "Menü"_cp);  // the screen is back
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

// With 1 as the first argument the user is asked for parameters, and the typed text is added to
// the command, redirection included: "ECHO Hallo Welt>OUT.TXT".
TEST_F(LeaveTest, ParametersFollowTheCommand) {
    auto cwd = std::filesystem::current_path();
    // The relative name OUT.TXT must land in the scratch directory. The old directory is restored
    // before the tear-down deletes this one.
    std::filesystem::current_path(dir);
    dos::Reset();
    con->Keys("Hallo Welt>OUT.TXT\r");
    frame::LeaveProgram(1, "ECHO", 0);
    std::filesystem::current_path(cwd);
    const std::string out = support::ReadBytes(dir / "OUT.TXT");
    EXPECT_EQ(out, "Hallo Welt\r\n");
    EXPECT_EQ(con->suspends(), 1);
}

TEST_F(LeaveTest, FailedChildShowsItsErrorOnTheRestoredScreen) {
    kit::PrintAt(10, 1, "Vorher", 0x1E);
    con->Key(kit::key::kEsc);
    frame::LeaveProgram(0, "C:\\NO\\SUCH\\PROGRAM.EXE", 1);  // exec fails and returns
    EXPECT_GT(frame::F().ErrorTrap, 0);
    ASSERT_FALSE(con->shots.empty());
    const auto& shown = Waiting();
    EXPECT_GT(frametest::FindRow(shown, "FEHLER-NUMMER"), 0);
    // Finding the earlier text in the same snapshot as the error heading proves that the screen
    // was restored before the box opened.
    EXPECT_EQ(frametest::FindRow(shown, "Vorher"), 10);
}

// With 2 as the third argument the message is still on row 2 when the call returns. An empty
// command starts a shell and so gets the hint about EXIT.
TEST_F(LeaveTest, ShellMessageAndParameterLine) {
    struct Case {
        std::string command, message;
    } cases[] = {{"", "Zurück zum Programm mit <<EXIT>>"_cp},
                 {"true", "Ein anderes Programm wird gestartet..."_cp}};
    for (const auto& c : cases) {
        frame::LeaveProgram(0, c.command, 2);
        EXPECT_EQ(frame::TrimRight(RowOf(screen::Current(), 2)), " " + c.message);
    }
    con->Keys("-x\r");
    // Enter leaves ParameterEscape false and Escape sets it, which lets the caller tell a
    // cancelled input from a confirmed one.
    frame::LeaveProgram(1, "^", 2);
    EXPECT_FALSE(frame::F().ParameterEscape);
    con->Key(kit::key::kEsc);
    frame::LeaveProgram(1, "^", 2);
    EXPECT_TRUE(frame::F().ParameterEscape);
    // The input box showed its title while the keys were awaited.
    EXPECT_GT(frametest::FindRow(Waiting(), "PARAMETER/COMMANDO"), 0);
}

// The hook calls EndProgram itself, as a quit key pressed inside it would. The nested call must
// not run the hook again, or the two would call each other without end.
TEST_F(LeaveTest, QuitKeyInsideTheLeaveHookDoesNotLeaveTwice) {
    g_hook_calls = 0;
    frame::F().LeaveHook = [] {
        ++g_hook_calls;
        frame::EndProgram();
    };
    EXPECT_EQ(EndAndStatus(), 0);
    EXPECT_EQ(g_hook_calls, 1);
}

}  // namespace
