// The conversion run on a temporary program directory: archive test and modes, the catalog
// bytes, the line cut, RIGON.TAB, the unattended run and the refused mask.
#include "catalog/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "formats/catalog_record.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/dos/attributes.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/testing/faults.h"
#include "platform/kit_state.h"
#include "screenkit/kit.h"
#include "support/frame_env.h"

namespace fs = std::filesystem;

namespace {

std::string g_screen;  // the screen as the leave hook saw it

// Joins the 25 rows of 80 columns with a newline after each, so a later find matches text within
// one row and not across two. Tests that need it set it as the frame's LeaveHook, because the
// screen has to be read while the program is leaving, before ProgramExit reaches the test.
void CaptureScreen() {
    g_screen.clear();
    for (int row = 1; row <= 25; ++row) g_screen += kit::ScreenReadText(row, 1, 80) + "\n";
}

// Gives each test a scratch directory that the frame sees as drive C:, with TXT for the
// descriptions and KAT for the catalog files. The same file can therefore be reached as a DOS path
// through the dos calls or as a host path under dir_.
class Conversion : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("convert_test");
        fs::create_directories(dir_ / "TXT");
        fs::create_directories(dir_ / "KAT");
        // The headless console is in place before the kit and the frame start, so their start-up
        // already meets it. Keys are queued on it in advance, as nobody is there to type.
        console_ = &console::InstallHeadless();
        kit::KitInit();
        support::StartFrame(dir_);
        g_screen.clear();
    }
    void TearDown() override { support::StopFrame(dir_); }

    // Attributes are the DOS bits: 32 is archive (changed since the last run), 1 is read-only, 33
    // both. They are set after the write, which needs the file writable. A failing ASSERT_TRUE
    // leaves this helper but not the test that called it.
    void Description(const std::string& name, const std::string& bytes, int attributes = 32) {
        ASSERT_TRUE(dos::WriteFile("C:\\TXT\\" + name + ".TXT", bytes));
        ASSERT_TRUE(dos::SetAttributes("C:\\TXT\\" + name + ".TXT", attributes));
    }
    // A missing or unreadable file gives "<missing>", which keeps it apart from a catalog file
    // that exists with no bytes, as EMPTY.KAT does.
    std::string Read(const std::string& dos_path) {
        std::string bytes;
        if (!dos::FileExists(dos_path) || !dos::ReadFile(dos_path, bytes)) return "<missing>";
        return bytes;
    }
    int Attributes(const std::string& name) {
        int a = -1;
        dos::GetAttributes("C:\\TXT\\" + name + ".TXT", a);
        return a;
    }
    // Queues the RETURN that ends the wait after the run. A test that expects an error box queues
    // its ESC before calling this, so that the box takes ESC and the final wait still finds
    // RETURN.
    void Run(int mode, const std::string& mask = "*", int scramble = 0) {
        console_->Keys("\r");
        catalog::ConvertDescriptions(mode, mask, scramble);
    }
    // Splits at LF alone, so each line keeps the CR of its CR LF and the expected texts end in
    // "\r". The first two lines are the heading and the rule; file lines start at index 2.
    std::vector<std::string> TableLines() {
        std::vector<std::string> lines;
        std::istringstream in(Read("C:\\RIGON.TAB"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }

    fs::path dir_;
    console::Headless* console_ = nullptr;
};

std::string FixtureBytes(const std::string& name) {
    return support::ReadBytes(std::string(FIXTURES_DIR) + "/catalog/" + name);
}

TEST_F(Conversion, WritesTheCodedRecords) {
    Description("EXAMPLES", FixtureBytes("examples.txt"));
    Run(1);
    // Each record ends in \xff. Five A become the count \x05 and one A, while two A stay as they
    // are. Forty "=" become \x02, the count byte \x28 (40) and "="; sixteen blanks become \x10 and
    // one blank. The last lone \xff is an empty line. The literal is split after \x05 because
    // "\x05A" would be read as one hex escape.
    const std::string expected = std::string(
        "\x05"
        "A\xff"
        "AA\xff"
        "\x02\x28=\xff"
        "\x10 x\xff"
        "ab\xff"
        "\xff");
    EXPECT_EQ(Read("C:\\KAT\\EXAMPLES.KAT"), expected);
    // A converted description loses its archive attribute, so the next run in mode 1 passes it
    // over.
    EXPECT_EQ(Attributes("EXAMPLES"), 0);
}

TEST_F(Conversion, ScrambledRecordsReadBackThroughTheSubstitution) {
    Description("EXAMPLES", FixtureBytes("examples.txt"));
    Run(1, "*", 1);
    std::string bytes = Read("C:\\KAT\\EXAMPLES.KAT");
    // The substitution covers the text and also the count byte after \x02: "(" is \x28, the 40 of
    // the "=" run. The leading bytes \x05, \x02 and \x10 and the record end \xff stay as they are,
    // so the record structure can be found before the text is turned back.
    EXPECT_EQ(bytes, std::string("\x05") + formats::CatalogSubstitution("A") + "\xff" +
                         formats::CatalogSubstitution("AA") + "\xff" + "\x02" +
                         formats::CatalogSubstitution("(=") + "\xff" + "\x10" +
                         formats::CatalogSubstitution(" x") + "\xff" + formats::CatalogSubstitution("ab") +
                         "\xff\xff");
    std::vector<std::string> lines = {"AAAAA", "AA", std::string(40, '='), std::string(16, ' ') + "x",
                                      "ab",    ""};
    EXPECT_EQ(formats::CatalogLines(bytes, true), lines);
}

TEST_F(Conversion, ModeOneTestsTheArchiveAttributeModeTwoConvertsAll) {
    // SECOND has the archive bit and is read-only as well (32 + 1 = 33). Mode 1 leaves it alone
    // with its attributes unchanged; mode 2 converts it and clears both bits.
    struct Case {
        int mode;
        bool second_converted;
        int second_attributes_after;
    } cases[] = {{1, false, 33}, {2, true, 0}};
    for (const auto& c : cases) {
        Description("FIRST", "one\r\n", 32);
        Description("SECOND", "two\r\n", 33);
        fs::remove(dir_ / "KAT" / "SECOND.KAT");
        Run(c.mode);
        EXPECT_EQ(Read("C:\\KAT\\FIRST.KAT"), "one\xff") << c.mode;
        EXPECT_EQ(Attributes("FIRST"), 0) << c.mode;
        EXPECT_EQ(Read("C:\\KAT\\SECOND.KAT"), c.second_converted ? "two\xff" : "<missing>") << c.mode;
        EXPECT_EQ(Attributes("SECOND"), c.second_attributes_after) << c.mode;
        ASSERT_EQ(catalog::Conversion().ConversionTable.size(), 2u);
        // A file that was not converted still has its row in the table, with Records empty rather
        // than "0". Index 1 is SECOND, as the listing is in name order.
        EXPECT_EQ(catalog::Conversion().ConversionTable[1].Records, c.second_converted ? "1" : "");
        // After the mode 1 round SECOND is still read-only, and Description could not write it
        // again in the next round.
        dos::SetAttributes("C:\\TXT\\SECOND.TXT", 0);
    }
}

TEST_F(Conversion, CutsAfter5000LinesAndTabulates) {
    std::string text;
    for (int i = 1; i <= 6000; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    Description("LONG", text);
    Description("EMPTY", "");
    Run(1);
    std::vector<std::string> records = formats::CatalogLines(Read("C:\\KAT\\LONG.KAT"), false);
    ASSERT_EQ(records.size(), 5000u);
    EXPECT_EQ(records.back(), "Zeile 5000");
    // An empty description gives an existing catalog file of no bytes, and its table line shows
    // 0.00 percent although there is no length to divide by.
    EXPECT_EQ(Read("C:\\KAT\\EMPTY.KAT"), "");
    long long kat = static_cast<long long>(Read("C:\\KAT\\LONG.KAT").size());
    std::vector<std::string> lines = TableLines();
    ASSERT_EQ(lines.size(), 4u);
    // The heading is in CP437 bytes: \x84 is ä and \x81 is ü.
    EXPECT_EQ(lines[0],
              " (\xfa\xfa[.TXT]\xfa\xfaL\x84nge) = (\xfa\xfa[.KAT]\xfa\xfaL\x84nge) :  S\x84tze  : "
              "gek\x81rzte Bytes = Prozent\r");
    EXPECT_EQ(lines[1], std::string(79, '\xcd') + "\r");
    // The listing is in name order: EMPTY, LONG.
    EXPECT_EQ(lines[2], " (EMPTY         0) = (EMPTY         0) :      0  :              0 =   0.00\r");
    char expected[100];
    long long txt = static_cast<long long>(text.size());
    // The description counts with its full length, here 70893 bytes for all 6000 lines, though
    // 5000 were coded. The saving is txt - kat, and its percentage refers to txt; 100.0 keeps that
    // division in floating point.
    std::snprintf(expected, sizeof expected,
                  " (LONG     %6lld) = (LONG     %6lld) :   5000  :         %6lld = %6.2f\r", txt, kat,
                  txt - kat, (txt - kat) * 100.0 / txt);
    EXPECT_EQ(lines[3], expected);
}

// A file far past the 5000 lines and longer than what is read whole (here with a line of 2 MB
// of zeros after line 5000) gives the catalog file of its first 5000 lines; the table shows
// the whole file's length.
TEST_F(Conversion, LongFileCodesAsItsFirst5000Lines) {
    std::string first;
    // Every seventh line starts with a tab and every fifth ends in a lone LF. With the trailing
    // blanks and the control byte, this makes the two ways of reading meet each kind of input the
    // coder treats specially.
    for (int i = 1; i <= 5000; ++i)
        first += (i % 7 ? "" : "\t") + std::string("Zeile ") + std::to_string(i) + "    \x01 ende" +
                 (i % 5 ? "\r\n" : "\n");
    const std::string rest = "0001 danach\r\n" + std::string(2 << 20, '\0') + "\r\nletzte\r\n";
    Description("LONG", first + rest);
    Description("FIRST", first);
    Run(1);
    const std::string kat = Read("C:\\KAT\\LONG.KAT");
    EXPECT_EQ(formats::CatalogLines(kat, false).size(), 5000u);
    // FIRST holds just the first 5000 lines and is coded in the same run, so it serves as the
    // reference for LONG.
    EXPECT_EQ(kat, Read("C:\\KAT\\FIRST.KAT"));
    const std::vector<std::string> lines = TableLines();
    ASSERT_EQ(lines.size(), 4u);
    // The length has seven digits and overflows the six-character column, so the number is
    // searched for together with the text after it instead of comparing the whole line.
    EXPECT_NE(lines[3].find(std::to_string(first.size() + rest.size()) + ") = (LONG"), std::string::npos)
        << lines[3];
}

TEST_F(Conversion, NotConvertedFilesKeepTheirCatalogAndShowZeroRecords) {
    Description("OLD", "neu\r\n", 0);
    ASSERT_TRUE(dos::WriteFile("C:\\KAT\\OLD.KAT", "alt\xff"));
    Run(1);
    EXPECT_EQ(Read("C:\\KAT\\OLD.KAT"), "alt\xff");
    std::vector<std::string> lines = TableLines();
    ASSERT_EQ(lines.size(), 3u);
    // The lengths come from the files as they stand: "neu" with CR LF is 5 bytes, the old catalog
    // file 4, so 1 byte is saved, and 1 * 100 / 5 gives 20.00. The 0 records show that this run
    // coded nothing.
    EXPECT_EQ(lines[2], " (OLD           5) = (OLD           4) :      0  :              1 =  20.00\r");
}

TEST_F(Conversion, MoreThan400FilesAreAllConverted) {
    // The names run from F1001 to F1401, all of one length, so name order is number order and
    // F1401 is the last file. The table then has 401 file lines plus heading and rule, 403 in all.
    for (int i = 1; i <= 401; ++i) Description("F" + std::to_string(1000 + i), "x\r\n");
    Run(1);
    EXPECT_EQ(catalog::Conversion().ConversionTable.size(), 401u);
    EXPECT_EQ(Read("C:\\KAT\\F1401.KAT"), "x\xff");
    EXPECT_EQ(TableLines().size(), 403u);
}

TEST_F(Conversion, FailedWriteKeepsOldCatalogAndArchiveAttribute) {
    Description("DISK1", "neu\r\n");
    ASSERT_TRUE(dos::WriteFile("C:\\KAT\\DISK1.KAT", "alt\xff"));
    ASSERT_TRUE(dos::SetAttributes("C:\\KAT\\DISK1.KAT", 1));  // read-only: the write is refused
    console_->Key(kit::key::kEsc);                             // for the error box
    Run(1);
    EXPECT_EQ(Read("C:\\KAT\\DISK1.KAT"), "alt\xff");
    // The archive attribute must survive a refused write; otherwise the next run in mode 1 would
    // skip the file and leave the old catalog in place.
    EXPECT_EQ(Attributes("DISK1"), 32);
    EXPECT_EQ(catalog::Conversion().ConversionTable.at(0).Records, "");
    EXPECT_NE(dos::LastError(), 0);
    // Both keys were taken, ESC by the error box and RETURN by the final wait. A key left over
    // would mean that one of them never came up.
    EXPECT_TRUE(console_->pending().empty());
}

// The files are flushed before the cleared attributes are stored: when that flush fails, the
// error box says so and every converted file stays archive-set, so the next run converts it
// again; the attributes of files the run did not convert stay too.
TEST_F(Conversion, FailedFlushShowsTheErrorAndKeepsTheArchiveAttributes) {
    Description("DISK1", "eins\r\n");
    Description("DISK2", "zwei\r\n");
    Description("DISK3", "drei\r\n", 0);
    dos::InjectFlushFault(57);
    console_->Key(kit::key::kEsc);  // for the error box
    Run(1);
    EXPECT_EQ(dos::LastError(), 57);
    EXPECT_TRUE(console_->pending().empty()) << "no error box took the key";
    EXPECT_EQ(Attributes("DISK1"), 32);
    EXPECT_EQ(Attributes("DISK2"), 32);
    EXPECT_EQ(Attributes("DISK3"), 0);
    Run(1);  // the next run converts them, and its flush succeeds
    // Index 1 is DISK2. One record in this second run shows that it was coded again, which mode 1
    // does because its archive attribute was kept.
    EXPECT_EQ(catalog::Conversion().ConversionTable.at(1).Records, "1");
    EXPECT_EQ(Attributes("DISK1"), 0);
    EXPECT_EQ(Attributes("DISK2"), 0);
}

TEST_F(Conversion, UnattendedRunConvertsTheNamedFileAndEnds) {
    Description("DISK0001", "eins\r\n");
    Description("DISK0002", "zwei\r\n");
    frame::F().CommandLine = "DISK0001.TXT/SE/";
    frame::F().Language = 1;
    frame::F().LeaveHook = &CaptureScreen;
    // The file name is the part of the command line before the first slash; the switches after it
    // are not part of it.
    EXPECT_EQ(catalog::FileArgument(), "DISK0001.TXT");
    // No key: the end of input ends the wait and the program.
    EXPECT_THROW(catalog::UnattendedConversion(catalog::FileArgument(), 0), frame::ProgramExit);
    EXPECT_EQ(Read("C:\\KAT\\DISK0001.KAT"), "eins\xff");
    EXPECT_EQ(Read("C:\\KAT\\DISK0002.KAT"), "<missing>");
    EXPECT_EQ(Attributes("DISK0002"), 32);
    // The wording is English because Language was set to 1; the refused mask below runs without
    // that and ends with the German text.
    EXPECT_NE(g_screen.find("The run is finished...(Continue with RETURN)"), std::string::npos) << g_screen;
    EXPECT_NE(g_screen.find(" SOURCE FILE..C:\\TXT\\DISK0001.TXT"), std::string::npos) << g_screen;
}

TEST_F(Conversion, UnattendedRunSkipsAFileWithoutArchiveAttribute) {
    Description("DISK0001", "eins\r\n", 0);
    console_->Keys("\r");
    // Naming the file does not force its conversion: the unattended run heeds the archive
    // attribute as mode 1 does.
    EXPECT_THROW(catalog::UnattendedConversion("DISK0001.TXT", 0), frame::ProgramExit);
    EXPECT_EQ(Read("C:\\KAT\\DISK0001.KAT"), "<missing>");
}

TEST_F(Conversion, RefusedMaskTouchesNothing) {
    Description("DISK0001", "eins\r\n");
    frame::F().LeaveHook = &CaptureScreen;
    // A mask with a path in it is refused before the listing or the table is written, so neither
    // file appears. The run still passes through its closing message and ends the program.
    EXPECT_THROW(catalog::UnattendedConversion("..\\TXT\\DISK0001", 0), frame::ProgramExit);
    EXPECT_EQ(Read("C:\\RIGON.DIR"), "<missing>");
    EXPECT_EQ(Read("C:\\RIGON.TAB"), "<missing>");
    EXPECT_EQ(Attributes("DISK0001"), 32);
    EXPECT_NE(g_screen.find("Dateiname abgelehnt"), std::string::npos) << g_screen;
    EXPECT_NE(g_screen.find("Der Durchlauf ist fertig...(Weiter mit RETURN)"), std::string::npos) << g_screen;
}

// A request to terminate that came before the run: no file is taken up (a catalog file coded
// ahead may be there, but its description keeps the archive attribute for the next run), and
// the run ends as one that did not convert all.
TEST_F(Conversion, TerminateRequestStopsTheRunWithItsStatus) {
    Description("DISK0001", "eins\r\n");
    Description("DISK0002", "zwei\r\n");
    kit::State().input_end = kit::InputEnd::kTerminate;
    int status = -1;
    // The exception is caught by hand because its status has to be checked. The -1 set before
    // stays if no ProgramExit is thrown, and the comparison then fails.
    try {
        catalog::UnattendedConversion("DISK*", 0);
    } catch (const frame::ProgramExit& e) {
        status = e.status;
    }
    // Puts the input state back, so that the request to terminate does not carry over into what
    // runs next.
    kit::State().input_end = kit::InputEnd::kGoesOn;
    EXPECT_EQ(status, frame::kExitFailed);
    EXPECT_EQ(Attributes("DISK0001"), 32);
    EXPECT_EQ(Attributes("DISK0002"), 32);
    EXPECT_NE(Read("C:\\RIGON.TAB"), "<missing>");
}

TEST_F(Conversion, EmptyDirectoryStillEndsTheRun) {
    Run(2, "NOTHING*");
    EXPECT_TRUE(catalog::Conversion().ConversionTable.empty());
    // With no file taken by the mask the table still gets its heading and rule, and the listing
    // file is written too.
    EXPECT_EQ(TableLines().size(), 2u);
    EXPECT_NE(Read("C:\\RIGON.DIR"), "<missing>");
}

}  // namespace

namespace {

TEST_F(Conversion, ProgramDirectoryWithBlanks) {
    fs::create_directories(dir_ / "MEIN KAT" / "TXT");
    // The path ends in a backslash because file names are appended to it directly. KAT is not
    // created here, so the run has to provide it.
    frame::F().ProgramDir = "C:\\MEIN KAT\\";
    ASSERT_TRUE(dos::WriteFile("C:\\MEIN KAT\\TXT\\DISK0001.TXT", "Zeile\r\n"));
    Run(2);
    EXPECT_EQ(Read("C:\\MEIN KAT\\KAT\\DISK0001.KAT"), "Zeile\xff");
    EXPECT_TRUE(fs::exists(dir_ / "MEIN KAT" / "RIGON.DIR"));
    // A path cut at its blank would leave something named MEIN in the root.
    EXPECT_FALSE(fs::exists(dir_ / "MEIN")) << "the listing went outside the program directory";
}

TEST_F(Conversion, ProgramDirectoryWithCommandCharacters) {
    // Needs a host file system that allows a quote and ">" in names. If the path were passed
    // through a command line, the quote, ">", ";" and "&" would split or redirect it, and pieces
    // such as "we" or "x;" would turn up as files.
    const std::string name = "we\"ird > x; & y";
    fs::create_directories(dir_ / name / "TXT");
    frame::F().ProgramDir = "C:\\" + name + "\\";
    ASSERT_TRUE(dos::WriteFile("C:\\" + name + "\\TXT\\DISK0001.TXT", "Zeile\r\n"));
    Run(2);
    EXPECT_EQ(Read("C:\\" + name + "\\KAT\\DISK0001.KAT"), "Zeile\xff");
    EXPECT_NE(Read("C:\\" + name + "\\RIGON.DIR").find("DISK0001 TXT"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "we")) << "the listing went outside the program directory";
    EXPECT_FALSE(fs::exists(dir_ / name / "x;"));
}

// A description file that the listing cannot name is not converted, and the work box says so.
TEST_F(Conversion, FilesTheListingCannotNameAreNamedAsSkipped) {
    Description("DISK0001", "eins\r\n");
    // These are written by host path because their names do not fit the DOS scheme: one has nine
    // characters before the dot, one differs from DISK0001.TXT in case alone and so needs a
    // case-sensitive file system, and one has two dots.
    support::WriteBytes(dir_ / "TXT" / "DISK00001.TXT", "neun\r\n");
    support::WriteBytes(dir_ / "TXT" / "disk0001.txt", "klein\r\n");
    support::WriteBytes(dir_ / "TXT" / "A.B.TXT", "zwei Punkte\r\n");
    support::RecordingConsole& rec = support::InstallRecordingConsole();
    // The recording console has replaced the one behind console_, so RETURN is queued here and the
    // conversion called directly instead of through Run.
    rec.Keys("\r");
    catalog::ConvertDescriptions(2, "DISK*", 0);
    EXPECT_TRUE(rec.Showed("Übersprungen, kein DOS-Name (8.3) oder nur in Groß/klein anders:"_cp));
    EXPECT_TRUE(rec.Showed("DISK00001.TXT, disk0001.txt (= DISK0001.TXT)"));
    EXPECT_FALSE(rec.Showed("A.B.TXT")) << "a file the mask does not take";
    EXPECT_EQ(Read("C:\\KAT\\DISK0001.KAT"), "eins\xff");
    EXPECT_EQ(catalog::Conversion().ConversionTable.size(), 1u);
}

// An old RIGON.DIR is no listing of today's files: when the new one cannot be written, its error
// shows and nothing is converted from the old one.
TEST_F(Conversion, ListingThatCannotBeWrittenConvertsNothing) {
    Description("DISK0001", "eins\r\n");
    // The old listing names a description that really exists, so falling back on it would convert
    // DISK0001. Mode 2 would do so whatever the attributes, which makes the missing catalog file
    // and the empty table proof that it was not used.
    ASSERT_TRUE(dos::WriteFile("C:\\RIGON.DIR", "DISK0001 TXT         6 01.02.95  12:00\r\n"));
    console_->Key(kit::key::kEsc);  // for the error box
    dos::InjectWriteFaultOn("RIGON.DIR", 75, 0, 2);
    Run(2);
    EXPECT_EQ(frame::F().ErrorTrap, 0);
    EXPECT_EQ(dos::LastError(), 75);
    EXPECT_TRUE(catalog::Conversion().ConversionTable.empty());
    EXPECT_EQ(Read("C:\\KAT\\DISK0001.KAT"), "<missing>");
    EXPECT_EQ(Attributes("DISK0001"), 32);
    EXPECT_TRUE(console_->pending().empty());
}

}  // namespace
