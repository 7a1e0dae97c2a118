// Start-up of the three programs on the headless console: the command tail, the language rule,
// the data-file probe, the identification text, and RunProgram's one way out.
#include "frame/startup.h"

#include <new>

#include "frame/keys.h"
#include "frame_fixture.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/files.h"
#include "platform/dos/temp_files.h"

namespace {

using frametest::FrameTest;

// The delivered block of the catalog programs; the colour editor's differs in byte 53.
std::string Block(int shadow_attr = 0x80) {
    // The parts add up to 53 bytes: 8 of name, 3 zeros, 4 bytes, five sets of 7 and the last 3, of
    // which shadow_attr is the final one.
    std::string block = "TINTORAX";
    // The zeros need a counted string, because appending a literal would stop at its first zero.
    block += std::string(3, '\0');
    block += "\x1b\x1f\x5f\x18";
    for (int set = 1; set <= 5; ++set) block += std::string("\x05\x3b\x35\x31\x3f\x6e\x37", 7);
    // The 4 and the 1 come back after the start-up as ShadowSide and ShadowWidth.
    block += Chr(4) + Chr(1) + Chr(shadow_attr);
    return block;
}

class StartUpTest : public FrameTest {
  protected:
    // Starts program from the scratch directory with the given arguments.
    void Start(frame::Program program, std::vector<std::string> args) {
        // The program path goes in before the pointers are collected, because inserting moves the
        // strings. It lies in the scratch directory, where the tests put the data file.
        args.insert(args.begin(), (dir / "prog").string());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        std::string block = Block();
        frame::StartUp(program, static_cast<int>(argv.size()), argv.data(),
                       reinterpret_cast<const unsigned char*>(block.data()));
    }
};

TEST(CommandLine, BlanksCommasAndSemicolonsGoAndCaseIsRaised) {
    // The closing slash puts every switch between two slashes, so that a search for "/SE/" cannot
    // hit "/SEQ/". An empty tail is a single "/".
    EXPECT_EQ(frame::CommandLineFrom("/m , /se"), "/M/SE/");
    EXPECT_EQ(frame::CommandLineFrom(""), "/");
    EXPECT_EQ(frame::CommandLineFrom("disk*.txt; /x"), "DISK*.TXT/X/");
}

TEST(Language, CountryCodesAndSwitches) {
    // Of these countries 49, 43, 41, 3 and 4 give language 0 and the others 1. A switch overrides
    // the country, /SE beats /SG in either order, and the longer switches /SEQ and /SGX change
    // nothing.
    struct Case {
        int country;
        std::string command_line;
        int language;
    } cases[] = {
        {49, "/", 0},       {43, "/", 0},      {41, "/", 0},     {3, "/", 0},     {4, "/", 0},
        {1, "/", 1},        {44, "/", 1},      {33, "/", 1},     {1, "/SG/", 0},  {49, "/SE/", 1},
        {49, "/SE/SG/", 1}, {1, "/SG/SE/", 1}, {49, "/SEQ/", 0}, {1, "/SGX/", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame::LanguageFor(c.country, c.command_line), c.language)
            << c.country << " " << c.command_line;
}

TEST_F(StartUpTest, SwitchesGiveMonochromeAndEnglish) {
    // The file has to be there before Start, or the start-up ends with ProgramExit.
    frametest::WriteBytes(dir / "KATALOG.VLX", "x\xff");
    // The argument that is a lone comma disappears from the command line.
    Start(frame::Program::kRigon, {"/m", ",", "/se"});
    auto& f = frame::F();
    EXPECT_EQ(f.CommandLine, "/M/SE/");
    EXPECT_EQ(f.MonoDisplay, 1);
    EXPECT_EQ(f.Language, 1);
    EXPECT_EQ(f.ProgramName, "KATALOG");
    ASSERT_FALSE(f.ProgramDir.empty());
    EXPECT_EQ(f.ProgramDir.back(), '\\');
    EXPECT_TRUE(dos::FileExists(f.ProgramDir + "KATALOG.VLX"));
    EXPECT_EQ(f.FieldBuffer, "");
    EXPECT_EQ(f.ErrorTrap, 0);
    EXPECT_EQ(f.ShadowSide, 4);
    EXPECT_EQ(f.ShadowWidth, 1);
    EXPECT_EQ(f.ColourBlock, Block());
    EXPECT_EQ(f.AllChars.size(), 256u);
    EXPECT_EQ(f.ControlChars, f.AllChars.substr(0, 32));
    // Codes 32 to 254 make 223 characters; the control characters below and 255 above are left
    // out.
    EXPECT_EQ(f.PrintableChars.size(), 223u);
    EXPECT_EQ(f.PrintableChars.front(), ' ');
    EXPECT_EQ(static_cast<unsigned char>(f.PrintableChars.back()), 254);
    EXPECT_EQ(f.Current.top, 1);
    EXPECT_EQ(f.Current.height, 25);
    EXPECT_EQ(f.Current.width, 80);
    // The start-up has filled the message table too, and /se picks the English column.
    EXPECT_EQ(frame::Msg(53), "ƒFILE NOT FOUND"_cp);
}

TEST_F(StartUpTest, MissingDataFileEndsWithTheTwoLines) {
    try {
        Start(frame::Program::kRigon, {});
        // FAIL returns from the test, so nothing below runs if no exception came.
        FAIL() << "start-up went on";
    } catch (const frame::ProgramExit& e) {
        EXPECT_EQ(e.status, 1);
    }
    // ProgramDir is already set when the probe fails, so the name shown is the full path.
    std::string name = frame::F().ProgramDir + "KATALOG.VLX";
    std::vector<std::string> lines = {"FILE IS MISSUNG / DATEI NICHT VORHANDEN", "", name + " ???"};
    // The exception came straight out of StartUp without passing through RunProgram, so the test
    // shuts the kit down itself before it looks at the lines left after the exit.
    kit::KitShutdown();
    EXPECT_EQ(con->after_exit(), lines);
    EXPECT_EQ(frametest::RowOf(screen::Current(), 3).substr(0, name.size() + 4), name + " ???");
}

TEST_F(StartUpTest, FilterTakesTheIdentificationText) {
    std::string ident = "VLX-001-V20 Katalog der Beispielfirma      ";  // 43 characters
    // The text starts after three leading bytes. It is cut to 40 characters and trimmed on the
    // right: of the 43 here, 37 remain once the blanks are gone.
    frametest::WriteBytes(dir / "KATALOG.VLX", "123" + ident + "rest\xffsecond\xff");
    Start(frame::Program::kTallimax, {});
    EXPECT_EQ(frame::F().IdentText, frame::TrimRight(ident.substr(0, 40)));
    EXPECT_EQ(frame::F().FieldSeparator, "|");
    EXPECT_EQ(frame::F().FieldBuffer, "");
    EXPECT_TRUE(frame::Msg(88).empty());
}

TEST_F(StartUpTest, ColourEditorTakesItsNameFromTheBlockAndSkipsTheProbe) {
    Start(frame::Program::kTintorax, {"/se"});
    auto& f = frame::F();
    EXPECT_EQ(f.ProgramName, Block().substr(0, 8));
    EXPECT_EQ(f.IdentText, "VLX-005-V11 " + Block().substr(0, 8) + ".EXE Version 1.1");
    // The /se given above has no effect in this program.
    EXPECT_EQ(f.Language, 0);
    EXPECT_EQ(f.FieldSeparator, Chr(255));
    EXPECT_EQ(f.ErrorTrap, 53);  // its data file is missing, and nothing was shown
    EXPECT_EQ(con->bells(), 0);

    // Once the file exists, the second start takes its whole content into FieldBuffer, end bytes
    // included. The literals are split because "\xff25" would be read as one long hex escape.
    frametest::WriteBytes(dir / (Block().substr(0, 8) + ".VLX"),
                          "1\xff"
                          "25\xff");
    Start(frame::Program::kTintorax, {});
    EXPECT_EQ(frame::F().FieldBuffer,
              "1\xff"
              "25\xff");
}

// Main codes for RunProgram: each waits for keys as the programs' screens do.
void WaitForever() {
    // The loop has no way out of its own, so a run with this main code can end only from inside
    // WaitForKey.
    for (;;) frame::WaitForKey("");
}
void ReturnAtOnce() {}

int RunFrame(frame::Program program, const std::filesystem::path& dir, std::vector<std::string> args,
             void (*main_code)(), int shadow_attr = 0x80) {
    args.insert(args.begin(), (dir / "prog").string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::string block = Block(shadow_attr);
    std::vector<unsigned char> bytes(block.begin(), block.end());
    // RunProgram turns the end of the program into a returned status, where StartUp alone throws
    // ProgramExit.
    return frame::RunProgram(program, static_cast<int>(argv.size()), argv.data(), bytes.data(), main_code);
}

TEST_F(StartUpTest, AltXEndsThroughTheExitScreen) {
    frametest::WriteBytes(dir / "KATALOG.VLX", "x\xff");
    // The loop takes the three letters and goes on waiting; Alt-X then ends the run.
    con->Keys("abc");
    con->Key(kit::key::kAltX);
    EXPECT_EQ(RunFrame(frame::Program::kRigon, dir, {}, &WaitForever), 0);
    // The size is asserted because the next line reads element 1.
    ASSERT_GE(con->after_exit().size(), 2u);
    EXPECT_NE(con->after_exit()[1].find("<<< A U F   W I E D E R S E H E N >>>"), std::string::npos);
}

TEST_F(StartUpTest, MainCodeThatReturnsEndsTheProgramToo) {
    frametest::WriteBytes(dir / "KATALOG.VLX", "x\xff");
    // No key is queued: returning from the main code is enough to reach the exit lines with status
    // 0.
    EXPECT_EQ(RunFrame(frame::Program::kTallimax, dir, {}, &ReturnAtOnce), 0);
    ASSERT_GE(con->after_exit().size(), 2u);
}

TEST_F(StartUpTest, RunProgramGivesStatusOneForAMissingDataFile) {
    // No data file is written here, so the run ends in the start-up with the status that
    // ProgramExit carries.
    EXPECT_EQ(RunFrame(frame::Program::kRigon, dir, {}, &WaitForever), 1);
    ASSERT_EQ(con->after_exit().size(), 3u);
    EXPECT_EQ(con->after_exit()[0], "FILE IS MISSUNG / DATEI NICHT VORHANDEN");
}

int g_saves = 0;
void CountSave() {
    ++g_saves;
}
// A main code whose memory runs out after its leave hook is in place.
void RunOutOfMemory() {
    frame::F().LeaveHook = &CountSave;
    throw std::bad_alloc();
}

TEST_F(StartUpTest, AnAllocationFailureIsShownAndTheProgramLeavesThroughItsExitPath) {
    frametest::WriteBytes(dir / "KATALOG.VLX", "x\xff");
    // The counter is global and would keep its value if the test ran twice in one process.
    g_saves = 0;
    // The key is queued before the run, since nothing can be typed once RunProgram has control.
    con->Key(kit::key::kEsc);
    // /SG fixes the language, because the texts looked for below are the German ones.
    EXPECT_EQ(RunFrame(frame::Program::kRigon, dir, {"/SG"}, &RunOutOfMemory), frame::kExitOutOfMemory);
    // The hook set before the failure still runs, and exactly once.
    EXPECT_EQ(g_saves, 1);
    bool shown = false;
    // Both texts must stand in the same picture of the screen; a row number above 0 means found.
    for (const auto& shot : con->shots)
        shown = shown || (frametest::FindRow(shot, "FEHLER-NUMMER 7") > 0 &&
                          frametest::FindRow(shot, "NICHT GENUG SPEICHER") > 0);
    EXPECT_TRUE(shown);
    ASSERT_GE(con->after_exit().size(), 2u);
    EXPECT_NE(con->after_exit()[1].find("<<< A U F   W I E D E R S E H E N >>>"), std::string::npos);
}

TEST_F(StartUpTest, ColourEditorEndsWithoutExitScreen) {
    con->Key(kit::key::kAltX);
    // There is no data file in the directory, yet the run reaches its key wait and ends with 0.
    EXPECT_EQ(RunFrame(frame::Program::kTintorax, dir, {}, &WaitForever, 8), 0);
    EXPECT_TRUE(con->after_exit().empty());
    EXPECT_EQ(frame::F().ShadowSide, 4);
}

}  // namespace

namespace {

// A main code in the middle of writing: a temporary file of the run, and a listing of its own
// name, both still there when the quit key comes.
void WriteThenQuit() {
    // The run ends in WaitForever, so this code never removes either file itself.
    dos::CreateTempBeside(frame::F().ProgramDir + "TALLIMAX.TXT");
    dos::WriteFile(frame::F().ProgramDir + "TALLIMAX.DIR", "listing");
    // The listing has an ordinary name, so it is entered by hand as a temporary file.
    dos::NoteTempFile(frame::F().ProgramDir + "TALLIMAX.DIR");
    WaitForever();
}

std::vector<std::string> HiddenAndListing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        // The lock file may stay on the disk; what counts for it is that the lock is free.
        if ((n[0] == '.' && n != ".tallimax.lock") || n == "TALLIMAX.DIR") names.push_back(n);
    }
    return names;
}

// The run's temporary files go whichever way it ends (here a quit key deep in a key wait), and
// the catalog's lock is free again for the next instance.
TEST_F(StartUpTest, EveryEndRemovesTheTemporaryFilesAndFreesTheCatalog) {
    frametest::WriteBytes(dir / "KATALOG.VLX", "x\xff");
    con->Key(kit::key::kAltX);
    EXPECT_EQ(RunFrame(frame::Program::kTallimax, dir, {}, &WriteThenQuit), 0);
    EXPECT_TRUE(HiddenAndListing(dir).empty());
    EXPECT_FALSE(dos::HoldsCatalogLock());
    // 0 means the lock was taken, which shows that the run let go of it. It is released at once so
    // that later tests find it free.
    EXPECT_EQ(dos::TakeCatalogLock("tallimax"), 0);
    dos::ReleaseCatalogLock();
}

}  // namespace
