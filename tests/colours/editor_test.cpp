// The colour editor's screens on the headless console: the main bar and its pull-downs, the
// pickers, the shadow menus, the reset, saving through the file menu and the settings written
// back on leaving.
#include "colours/editor.h"

#include <fstream>

#include "colours/data_file.h"
#include "colours/install.h"
#include "colours/tintorax_main.h"
#include "colours_fixture.h"
#include "formats/capitals.h"
#include "frame/keys.h"
#include "frame/popup.h"
#include "platform/cp437.h"
#include "platform/dos/drives.h"
#include "screenkit/kit.h"

namespace {

using colours_test::ColoursTest;
using colours_test::DeliveredBlock;
using kit::key::kDown;
using kit::key::kEsc;
using kit::key::kLeft;
using kit::key::kReturn;

class EditorTest : public ColoursTest {
  protected:
    void SetUp() override {
        ColoursTest::SetUp();
        frame::F().ProgramName = "TINTORAX";
        frame::F().ProgramDir = "C:\\";
        data = DataFile(2);
        Write("TINTORAX.VLX", data);
        frame::F().FieldBuffer = data;
        frame::F().FieldSeparator = std::string(1, '\xff');
    }

    // The delivered data file with the given start counter.
    static std::string DataFile(int start_counter) {
        colours::ResetEditor();
        colours::Ed().Settings[colours::kStartCounter] = start_counter;
        std::string bytes = colours::BuildDataFile(DeliveredBlock());
        colours::ResetEditor();
        return bytes;
    }

    // Starts the editor, types the keys (each string one key) and runs the main bar; true when
    // the bar's last item ended it with every key used.
    bool Run(const std::vector<std::string>& keys) {
        // As the start-up does: the data file's bytes for the editor to take.
        if (frame::F().FieldBuffer.empty()) frame::F().FieldBuffer = Read("TINTORAX.VLX");
        colours::StartEditor();
        if (prepare) prepare();
        for (const std::string& k : keys) con->Key(k);
        try {
            colours::RunMainBar();
        } catch (const frame::ProgramExit&) {
            return false;
        }
        return con->pending().empty();
    }

    int Byte(int n) const { return static_cast<unsigned char>(frame::F().ColourBlock[n - 1]); }

    std::string data;
    std::function<void()> prepare;
};

TEST_F(EditorTest, TheBarsDisabledColourCannotBeChosen) {
    // Colours, the bar's set, the disabled colour; the set menu reopens; Escape; leave.
    ASSERT_TRUE(Run({"F", "B", "S", kEsc, "E"}));
    EXPECT_EQ(frame::F().ColourBlock, DeliveredBlock());
}

TEST_F(EditorTest, TheTypedColourTakesOnlyOneTo127) {
    struct Case {
        const char* typed;
        int expected;
    };
    // Position of level 1's text colour: 8 + 7 * 1 + 4.
    for (const Case& c : {Case{"0", 0x31}, Case{"128", 0x31}, Case{"127", 127}, Case{"1", 1}}) {
        frame::F().ColourBlock = DeliveredBlock();
        frame::F().FieldBuffer = data;
        std::vector<std::string> keys = {"F", "1", "X", kReturn};
        for (char ch : std::string(c.typed)) keys.emplace_back(1, ch);
        keys.push_back(kReturn);
        if (c.expected == 0x31) keys.push_back(kEsc);  // refused: the line asks again
        keys.insert(keys.end(), {kEsc, "E"});
        EXPECT_TRUE(Run(keys)) << c.typed;
        EXPECT_EQ(Byte(19), c.expected) << c.typed;
    }
    EXPECT_TRUE(con->Showed("FARBE"));
    EXPECT_TRUE(con->Showed("(RETURN=Eingabe)"));
}

TEST_F(EditorTest, AClickOnTheLastRowFirstColumnStores15) {
    // Level 2's title colour; the grid's first cell stands at row 4, column 31 on 25 rows.
    colours::StartEditor();
    con->Key("F");
    con->Key("2");
    con->Key("T");
    con->Click(19, 32);
    con->Key(kEsc);
    con->Key("E");
    colours::RunMainBar();
    EXPECT_EQ(Byte(8 + 14 + 3), 15);
    EXPECT_TRUE(con->Showed(" 015  031  047  063  079  095  111  127 "));
}

TEST_F(EditorTest, TheFrameStylePickerStoresTheDigit) {
    ASSERT_TRUE(Run({"F", "3", "R", "7", kEsc, "E"}));
    EXPECT_EQ(Byte(8 + 21 + 1), 7);
    std::string expected = DeliveredBlock();
    expected[29] = 7;
    EXPECT_EQ(frame::F().ColourBlock, expected);
    ASSERT_TRUE(Run({"F", "4", "R", kEsc, kEsc, "E"}));  // Escape in the picker changes nothing
    EXPECT_EQ(Byte(8 + 28 + 1), 5);
}

TEST_F(EditorTest, EscapeInTheElementMenuChangesNothing) {
    ASSERT_TRUE(Run({"F", "2", kEsc, kEsc, "E"}));
    EXPECT_EQ(frame::F().ColourBlock, DeliveredBlock());
}

TEST_F(EditorTest, TheShadowMenusSetSideWidthAndColour) {
    // Side item 1 (none), width item 3, colour item 2 (8).
    ASSERT_TRUE(Run({"S", "S", "0", "B", "3", "F", "2", kEsc, "E"}));
    EXPECT_EQ(Byte(51), 0);
    EXPECT_EQ(Byte(52), 3);
    EXPECT_EQ(Byte(53), 8);
    EXPECT_EQ(frame::F().ShadowSide, 0);
    EXPECT_EQ(frame::F().ShadowWidth, 3);
}

TEST_F(EditorTest, ResetAfterALoadAndThenSaveWritesTheDefaults) {
    std::string theirs = DeliveredBlock(0, 2, 0x47);
    theirs[16] = 0x1E;
    std::string program = colours_test::Filler(900);
    program.replace(300, 53, theirs);
    Write("RIGON.EXE", program);
    prepare = [] {
        colours::Ed().Target = "C:\\RIGON";
        colours::Ed().HasTarget = true;
    };
    // Load (the input line shows the previous entry), reset, save.
    ASSERT_TRUE(Run({"D", "L", kReturn, kEsc, "F", "R", kEsc, "D", "S", kReturn, kEsc, "E"}));
    std::string expected = program;
    expected.replace(300, 53, DeliveredBlock());
    EXPECT_EQ(Read("RIGON.EXE"), expected);
}

TEST_F(EditorTest, LoadingShowsTheLoadedColours) {
    std::string theirs = DeliveredBlock(0, 2, 0x47);
    theirs[11] = 0x4E;  // the bar's text colour
    std::string program = colours_test::Filler(900);
    program.replace(100, 53, theirs);
    Write("RIGON.EXE", program);
    prepare = [] {
        colours::Ed().Target = "C:\\RIGON";
        colours::Ed().HasTarget = true;
    };
    ASSERT_TRUE(Run({"D", "L", kReturn, kEsc, "E"}));
    EXPECT_EQ(frame::F().ColourBlock, theirs);
    EXPECT_EQ(screen::AttrAt(15, 1), 0x4E);  // the preview's bar in the loaded text colour
}

TEST_F(EditorTest, LeavingFromAHardDiskWritesTheSixSettings) {
    ASSERT_TRUE(Run({"F", "3", kEsc, kEsc, "S", "B", kEsc, kEsc, "E"}));
    std::string expected = data;
    expected[2 * colours::kSetChoice] = 4;     // "3" is the set menu's fourth item
    expected[2 * colours::kShadowChoice] = 2;  // width
    EXPECT_EQ(Read("TINTORAX.VLX"), expected);
}

TEST_F(EditorTest, RunningFromAFloppyOffersInstallAndWritesNothing) {
    dos::MapDrive('A', dir.string());
    frame::F().ProgramDir = "A:\\";
    ASSERT_TRUE(Run({"F", "3", kEsc, kEsc, "E"}));
    EXPECT_EQ(Read("TINTORAX.VLX"), data);
    EXPECT_TRUE(con->Showed("INSTALL"));
}

TEST_F(EditorTest, FromAHardDiskTheBarHasNoInstallItem) {
    ASSERT_TRUE(Run({"E"}));
    EXPECT_FALSE(con->Showed("INSTALL"));
    EXPECT_TRUE(con->Showed("SCHATTEN"));
}

TEST_F(EditorTest, DownOnTheLastItemDoesNotLeave) {
    // Left from the first item wraps to the last; Down there does nothing; Return leaves.
    ASSERT_TRUE(Run({kLeft, kDown, "F", kEsc, kLeft, kLeft, kReturn}));
}

TEST_F(EditorTest, LeftAndRightMoveBetweenThePullDowns) {
    // From the colour menu Right opens the shadow menu, whose hot key "S" picks the side.
    ASSERT_TRUE(Run({"F", kit::key::kRight, "S", "1", kEsc, "E"}));
    EXPECT_EQ(Byte(51), 1);
}

TEST_F(EditorTest, TheFirstStartShowsTheManual) {
    data = DataFile(1);
    Write("TINTORAX.VLX", data);
    Write("HANDBUCH.BIN", std::string("ERSTE SEITE DES HANDBUCHS") + std::string(55, ' '));
    frame::F().FieldBuffer = data;
    ASSERT_TRUE(Run({kEsc, kEsc, "E"}));  // the reader, the information menu, leave
    EXPECT_TRUE(con->Showed("ERSTE SEITE DES HANDBUCHS"));
    EXPECT_EQ(Read("TINTORAX.VLX")[0], 2);
}

TEST(DataFile, TheSampleIsWhatTheBuiltInTextsGive) {
    const std::string sample = support::ReadBytes(std::string(SAMPLE_DIR) + "/TINTORAX.VLX");
    colours::ResetEditor();
    EXPECT_EQ(sample, colours::BuildDataFile(DeliveredBlock()));
}

TEST(DataFile, ADamagedFileKeepsTheBuiltInTextsAndTheOwnBlock) {
    colours::ResetEditor();
    colours::Ed().Marker = "TINTORAX";
    const std::string good = colours::BuildDataFile(DeliveredBlock(2, 2, 2));
    const std::string own = DeliveredBlock();
    EXPECT_TRUE(colours::TakeDataFile(good, own));
    EXPECT_EQ(colours::Ed().DefaultBlock, DeliveredBlock(2, 2, 2));
    const std::string texts = colours::Ed().SetMenu;

    std::string wrong_marker = good;
    wrong_marker.replace(good.size() - 54, 8, "XXXXXXXX");
    EXPECT_TRUE(colours::TakeDataFile(wrong_marker, own));  // whole, only the block is not taken
    for (const std::string& bytes :
         {good.substr(0, 30), good.substr(0, good.size() - 20), wrong_marker, std::string()}) {
        colours::TakeDataFile(bytes, own);
        EXPECT_EQ(colours::Ed().DefaultBlock, own);
        EXPECT_EQ(colours::Ed().SetMenu, texts);
    }
    for (const std::string& bytes : {good.substr(0, 30), good.substr(0, good.size() - 1), std::string(),
                                     std::string(400, '\xff'), std::string(400, 'x')})
        EXPECT_FALSE(colours::TakeDataFile(bytes, own)) << bytes.size();
}

// A data file that is there but not whole (0xFF bytes, random bytes, cut short) is left as it
// was on leaving, and the box says why the settings were not saved.
TEST_F(EditorTest, ADamagedDataFileIsNotWrittenOnLeaving) {
    std::string random(300, '\0');
    unsigned seed = 20;
    for (char& c : random) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
    prepare = [] { colours::Ed().Settings[colours::kStartCounter] = 2; };  // no manual first
    for (const std::string& damaged : {std::string(300, '\xff'), random, data.substr(0, 40)}) {
        Write("TINTORAX.VLX", damaged);
        frame::F().FieldBuffer = damaged;
        ASSERT_TRUE(Run({"E", kEsc}));  // leave; the warning box's [ESC]
        EXPECT_EQ(Read("TINTORAX.VLX"), damaged);
        EXPECT_TRUE(con->Showed("TINTORAX.VLX ist beschädigt"_cp));
    }
}

}  // namespace

namespace {

class EditorScreensTest : public EditorTest {};

TEST_F(EditorScreensTest, OnAVgaTheInformationMenuSwitchesTo50Lines) {
    console::Install(std::make_unique<colours_test::RecordingConsole>(50));
    con = static_cast<colours_test::RecordingConsole*>(console::Current());
    kit::KitInit();
    frame::F().FieldBuffer = data;
    ASSERT_TRUE(Run({"H", "5", kEsc, "E"}));
    EXPECT_TRUE(con->Showed("50 Zeilen-Modus (VGA)"));
    EXPECT_EQ(frame::F().ScreenRows, 50);
    EXPECT_EQ(kit::GetScreenRows(), 50);
    EXPECT_EQ(Read("TINTORAX.VLX")[2 * colours::kScreenLines], 50);
}

TEST_F(EditorScreensTest, On25LinesTheInformationMenuHasNoLineModes) {
    ASSERT_TRUE(Run({"H", kEsc, "E"}));
    EXPECT_TRUE(con->Showed("Bestellschein"));
    EXPECT_FALSE(con->Showed("Zeilen-Modus"));
}

TEST_F(EditorScreensTest, InstallCopiesTheDiskAndWritesTheStartFiles) {
    std::filesystem::create_directories(dir / "floppy");
    std::filesystem::create_directories(dir / "hd");
    std::ofstream(dir / "floppy" / "TINTORAX.VLX", std::ios::binary) << data;
    std::ofstream(dir / "floppy" / "tintorax") << "program";
    std::filesystem::permissions(dir / "floppy" / "tintorax", std::filesystem::perms::owner_all |
                                                                  std::filesystem::perms::group_read |
                                                                  std::filesystem::perms::group_exec);
    dos::MapDrive('A', (dir / "floppy").string());
    dos::MapDrive('D', (dir / "hd").string());
    frame::F().ProgramDir = "A:\\";
    frame::F().CommandArgs = "/50";
    // The install item, the target typed over the offered one, then leave.
    std::vector<std::string> keys = {"I", kit::key::kHome};
    for (int i = 0; i < 12; ++i) keys.push_back(kit::key::kDel);
    for (char ch : std::string("D:\\NEU\\")) keys.emplace_back(1, ch);
    keys.insert(keys.end(), {kReturn, "E"});
    ASSERT_TRUE(Run(keys));
    EXPECT_TRUE(con->Showed("KOPIER-ZIELPFAD EINGEBEN"));
    EXPECT_TRUE(con->Showed(">>> im Laufwerk A:\\ liegen ! <<<"));
    EXPECT_TRUE(std::filesystem::exists(dir / "hd" / "NEU" / "TINTORAX.VLX"));
    std::ifstream bat(dir / "hd" / "TINTORAX.BAT", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bat), {}), "D:\\NEU\\TINTORAX /50\r\n");
    std::ifstream sh(dir / "hd" / "TINTORAX.SH", std::ios::binary);
    const std::string script(std::istreambuf_iterator<char>(sh), {});
    std::string copied;  // the copy of the program, as the copy named it
    for (const auto& e : std::filesystem::directory_iterator(dir / "hd" / "NEU"))
        if (formats::Upper(e.path().filename().string()) == "TINTORAX") copied = e.path().string();
    ASSERT_FALSE(copied.empty());
    // The copy of the program can be run (the script starts it); the data file gains nothing.
    using std::filesystem::perms;
    EXPECT_NE(std::filesystem::status(copied).permissions() & perms::owner_exec, perms::none);
    EXPECT_NE(std::filesystem::status(copied).permissions() & perms::group_exec, perms::none);
    EXPECT_EQ(std::filesystem::status(copied).permissions() & perms::others_exec, perms::none);
    EXPECT_EQ(std::filesystem::status(dir / "hd" / "NEU" / "TINTORAX.VLX").permissions() & perms::owner_exec,
              perms::none);
    EXPECT_EQ(script, "#!/bin/sh\nexec '" + copied + "' '/50' \"$@\"\n");
    auto perms = std::filesystem::status(dir / "hd" / "TINTORAX.SH").permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
    EXPECT_EQ(frame::F().ProgramDir, "D:\\NEU\\");
}

// Two installs in one run and a third onto a file: the second copies the program's disk again
// and its start files replace the first's; the failed one warns, writes no start files and
// leaves the program on its last installed copy, whose manual opens.
TEST_F(EditorScreensTest, ASecondInstallCopiesTheDiskAgainAndAFailedOneWarns) {
    std::filesystem::create_directories(dir / "floppy");
    std::filesystem::create_directories(dir / "hd");
    std::ofstream(dir / "floppy" / "TINTORAX.VLX", std::ios::binary) << data;
    std::ofstream(dir / "floppy" / "tintorax") << "program";
    std::ofstream(dir / "floppy" / "HANDBUCH.BIN", std::ios::binary)
        << std::string("HANDBUCH VON DER DISKETTE") + std::string(55, ' ');
    dos::MapDrive('A', (dir / "floppy").string());
    dos::MapDrive('D', (dir / "hd").string());
    frame::F().ProgramDir = "A:\\";
    std::vector<std::string> keys;
    for (const std::string target : {"D:\\NEU", "D:\\ZWEI", "D:\\TINTORAX.BAT"}) {
        keys.insert(keys.end(), {"I", kit::key::kHome});
        for (int i = 0; i < 12; ++i) keys.push_back(kit::key::kDel);
        for (char ch : target) keys.emplace_back(1, ch);
        keys.push_back(kReturn);
    }
    keys.insert(keys.end(), {kEsc, "H", "A", kEsc, kEsc, "E"});  // the warning, the manual, leave
    EXPECT_TRUE(Run(keys));
    for (const char* copy : {"NEU", "ZWEI"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / "hd" / copy / "TINTORAX.VLX")) << copy;
        EXPECT_TRUE(std::filesystem::exists(dir / "hd" / copy / "HANDBUCH.BIN")) << copy;
    }
    EXPECT_TRUE(con->Showed("KOPIEREN FEHLGESCHLAGEN: D:\\TINTORAX.BAT - "));
    EXPECT_EQ(Read("hd/TINTORAX.BAT"), "D:\\ZWEI\\TINTORAX \r\n");
    EXPECT_NE(Read("hd/TINTORAX.SH").find("/ZWEI/"), std::string::npos);
    EXPECT_TRUE(con->Showed("HANDBUCH VON DER DISKETTE"));
    EXPECT_EQ(frame::F().ProgramDir, "D:\\ZWEI\\");
    EXPECT_EQ(dos::CurrentDrive(), "D:");
    EXPECT_EQ(dos::CurrentDir(), "\\");
}

TEST(InstallTarget, OnlyPlainDosPathsStandInTheCommandLine) {
    EXPECT_TRUE(colours::IsPlainPath("C:\\TINTORAX"));
    EXPECT_TRUE(colours::IsPlainPath("D:\\NEU\\FARBE_1.DIR"));
    for (const char* bad : {"C:\\A > B", "C:\\A&B", "C:\\A;RM", "NEU", "C:\\A|B", "C:\\\"A\""})
        EXPECT_FALSE(colours::IsPlainPath(bad)) << bad;
}

}  // namespace
