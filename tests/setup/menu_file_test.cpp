// The heading-menu file: the TEST step on single lines and whole blocks, loading with its
// line limit, the backup and the saving.
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/dos/testing/faults.h"
#include "setup/setup_files.h"
#include "setup_env.h"

namespace {

using setuptest::Lines;
using setuptest::SetupEnv;

TEST(TestMenuLine, NormalisesColumnsInPlace) {
    struct Case {
        const char* what;
        std::string line, expected, item, reference;
    } cases[] = {
        {"well-formed entry stays", "  =DISK0001.KAT,N,J,A,Anwendungen", "  =DISK0001.KAT,N,J,A,Anwendungen",
         "AAnwendungen|", "DISK0001.KAT|NJ"},
        {".TXT becomes .KAT", "  =DISK0001.TXT,N,J,A,Anwendungen", "  =DISK0001.KAT,N,J,A,Anwendungen",
         "AAnwendungen|", "DISK0001.KAT|NJ"},
        {"program: upper case, flags N", "xx=demo    .exe,J,J,D,  Demo  ", "xx=DEMO    .EXE,N,N,D,  Demo  ",
         "DDemo|", "DEMO.EXE|NN"},
        {"picture and .COM", "  =BILD    .pcx,J,N,B,Bild", "  =BILD    .PCX,N,N,B,Bild", "BBild|",
         "BILD.PCX|NN"},
        {"odd flags of a catalog file", "  =DISK0002.KAT,X,Y,S,Spiele", "  =DISK0002.KAT,N,J,S,Spiele",
         "SSpiele|", "DISK0002.KAT|NJ"},
        {"small j and n count", "  =DISK0002.kat,j,n,S,Spiele", "  =DISK0002.KAT,J,N,S,Spiele", "SSpiele|",
         "DISK0002.KAT|JN"},
        {"substring of the list is no extension", "  =DISK0003AT.E,N,J,K,Kalk", "  =DISK0003.KAT,N,J,K,Kalk",
         "KKalk|", "DISK0003.KAT|NJ"},
        {"column 3 becomes =", "  #DISK0001.KAT;N;J,A,x", "  =DISK0001.KAT,N,J,A,x", "Ax|",
         "DISK0001.KAT|NJ"},
        {"separator loses name and text", "  =DISK0001.KAT,N,J,═,Text"_cp, "  =        .KAT,N,J,═,    "_cp,
         "═|"_cp, ".KAT|NJ"},
        {"@ loses only the name", "  =DISK0001.KAT,N,J,@,Bald", "  =        .KAT,N,J,@,Bald", "@Bald|",
         ".KAT|NJ"},
        {"empty entry", "  =        .KAT,N,J, ,", "  =        .KAT,N,J, ,", " |", ".KAT|NJ"},
        {"empty line stays empty", "", "", " |", ".KAT|NJ"},
        {"short line: only its own columns", "  =disk0001.t", "  =DISK0001.K", " |", "DISK0001.KAT|NJ"},
        {"line ends at the key", "  =DISK0001.KAT,N,J,A", "  =DISK0001.KAT,N,J,A", "A|", "DISK0001.KAT|NJ"},
    };
    for (auto& c : cases) {
        std::string line = c.line, ref;
        std::string item = setup::TestMenuLine(line, ref);
        EXPECT_EQ(line, c.expected) << c.what;
        EXPECT_EQ(item, c.item) << c.what;
        EXPECT_EQ(ref, c.reference) << c.what;
    }
}

TEST(TestMenuLine, SeparatorTextIsEightyBlanks) {
    std::string line = "  =X       .KAT,N,J,─,"_cp + std::string(90, 'a'), ref;
    setup::TestMenuLine(line, ref);
    EXPECT_EQ(line.size(), 112u);
    EXPECT_EQ(line.substr(22, 80), std::string(80, ' '));
    EXPECT_EQ(line.substr(102), std::string(10, 'a'));
}

TEST(TestMenuFile, BuildsMenusAndCountsAndDropsEmptyEntries) {
    setup::ResetSetup();
    auto& s = setup::S();
    s.MenuLineCount = 541;
    s.MenuLines[38] = "  =        .KAT,N,J,A,Anwendungen";
    s.MenuLines[39] = "";
    s.MenuLines[40] = "  =        .KAT,N,J,S, Spiele ";
    s.MenuLines[62] = "  =DISK0001.KAT,N,J,T,Text";
    s.MenuLines[63] = "  =        .KAT,N,J,═,"_cp;
    s.MenuLines[64] = "  =DEMO    .EXE,J,J,D,Demo";
    s.MenuLines[81] = "  =DISK0009.KAT,J,N,L,Letzte";  // entry 20 of block 1
    s.MenuLines[58] = "  =FREI    .KAT,N,J,F,free line after block 0";
    setup::TestMenuFile();
    EXPECT_EQ(s.MenuStrings[0], "AAnwendungen|SSpiele|");
    EXPECT_EQ(s.ItemCounts[0], 2);
    EXPECT_EQ(s.MainMenu, s.MenuStrings[0]);
    EXPECT_EQ(s.MainItemCount, 2);
    EXPECT_EQ(s.MenuStrings[1], "TText|═|DDemo|LLetzte|"_cp);
    EXPECT_EQ(s.ItemCounts[1], 4);
    EXPECT_EQ(s.FileReferences[1][1], "DISK0001.KAT|NJ");
    EXPECT_EQ(s.FileReferences[1][3], "DEMO.EXE|NN");
    EXPECT_EQ(s.FileReferences[1][20], "DISK0009.KAT|JN");
    EXPECT_EQ(s.MenuStrings[2], "");
    EXPECT_EQ(s.ItemCounts[2], 0);
    EXPECT_EQ(s.MenuStrings[20], "");
    EXPECT_EQ(s.MenuLines[58], "  =FREI    .KAT,N,J,F,free line after block 0");  // free lines untouched
}

class MenuFiles : public SetupEnv {};

TEST_F(MenuFiles, LoadTestSaveOfTheSampleKeepsIt) {
    std::string sample = setuptest::ReadAll(SAMPLE_DIR "/RIGON.INI");
    Put("RIGON.INI", sample);
    setup::LoadMenuFile();
    EXPECT_EQ(setup::S().MenuLineCount, 541);
    setup::BackupMenuFile();
    setup::TestMenuFile();
    setup::SaveMenuFile();
    EXPECT_EQ(Trapped(), 0);  // the backup disarms the trap; nothing failed
    EXPECT_EQ(Get("RIGON.OLD"), sample);
    EXPECT_EQ(Get("RIGON.INI"), sample);
    EXPECT_GE(setup::S().ItemCounts[0], 1);
}

TEST_F(MenuFiles, SaveWritesTheNormalisedLinesWithoutTrailingBlanks) {
    std::vector<std::string> lines(38, "; frei   ");
    lines[37] = "  =disk0001.txt,x,y,A,Anw   ";
    Put("RIGON.INI", Lines(lines));
    setup::LoadMenuFile();
    setup::BackupMenuFile();
    setup::TestMenuFile();
    setup::SaveMenuFile();
    std::vector<std::string> expected(38, "; frei");
    expected[37] = "  =DISK0001.KAT,N,J,A,Anw";
    EXPECT_EQ(Get("RIGON.INI"), Lines(expected));
    EXPECT_EQ(Get("RIGON.OLD"), Lines(lines));
    EXPECT_EQ(setup::S().MainMenu, "AAnw|");
}

TEST_F(MenuFiles, MoreThanThousandLinesIsError9) {
    std::vector<std::string> lines(1001, "x");
    Put("RIGON.INI", Lines(lines));
    setup::LoadMenuFile();
    EXPECT_EQ(Trapped(), 9);
    EXPECT_EQ(setup::S().MenuLineCount, 1000);
}

TEST_F(MenuFiles, ThousandLinesAreFine) {
    Put("RIGON.INI", Lines(std::vector<std::string>(1000, "x")));
    setup::LoadMenuFile();
    EXPECT_EQ(Trapped(), -1);
    EXPECT_EQ(setup::S().MenuLineCount, 1000);
}

TEST_F(MenuFiles, MissingFileIsError53AndNothingIsWritten) {
    Put("RIGON.OLD", "last good\r\n");
    setup::LoadMenuFile();
    EXPECT_EQ(Trapped(), 53);
    setup::BackupMenuFile();
    setup::TestMenuFile();
    setup::SaveMenuFile();
    EXPECT_EQ(Get("RIGON.OLD"), "last good\r\n");
    EXPECT_FALSE(Has("RIGON.INI"));
    EXPECT_EQ(setup::S().MainItemCount, 0);
}

TEST_F(MenuFiles, NothingIsChangedOnDriveA) {
    UseDrive('A');
    Put("RIGON.INI", "  =disk0001.txt\r\n");
    setup::LoadMenuFile();
    setup::BackupMenuFile();
    setup::TestMenuFile();
    setup::SaveMenuFile();
    EXPECT_FALSE(Has("RIGON.OLD"));
    EXPECT_EQ(Get("RIGON.INI"), "  =disk0001.txt\r\n");
}

// The start-up's LOAD, backup, TEST and SAVE on a RIGON.INI that the load cannot take whole,
// or whose backup cannot be written: both files stay byte for byte and a box says why. A file
// that merely ends in its end-of-file mark is taken whole and saved.
TEST_F(MenuFiles, RewrittenOnlyFromALoadThatReadAllOfIt) {
    const std::string entry = "  =disk0001.txt,N,J,A,Anw\r\n";
    const std::string head = Lines(std::vector<std::string>(37, "; frei")) + entry;
    struct Case {
        const char* what;
        std::string ini;
        bool old_read_only;
        std::string keys;    // one Escape per box
        std::string reason;  // "" when the file is saved
    } cases[] = {
        {"1005 lines", Lines(std::vector<std::string>(1005, "x")), false, "\x1b", "MEHR ALS 1000 ZEILEN"},
        {"lines after Ctrl-Z", head + "\x1a" + "  =DISK0009.KAT,N,J,Z,Zuletzt\r\n", false, "\x1b",
         "ZEILEN NACH DEM DATEIENDE-ZEICHEN"},
        {"text after Ctrl-Z on its line", head + "; Ende\x1a" + "mehr", false, "\x1b",
         "ZEILEN NACH DEM DATEIENDE-ZEICHEN"},
        {"RIGON.OLD read-only (75)", head, true, "\x1b\x1b", "RIGON.OLD KONNTE NICHT GESCHRIEBEN WERDEN"},
        {"an empty file (an editor emptied it)", "", false, "\x1b", "RIGON.INI IST LEER"},
        {"blank lines only", "\r\n\r\n  \r\n", false, "\x1b", "RIGON.INI IST LEER"},
        {"ends in its end-of-file mark", head + "\x1a\x1a", false, "", ""},
    };
    for (const Case& c : cases) {
        support::RecordingConsole& con = support::InstallRecordingConsole();
        std::filesystem::remove(Path("RIGON.OLD"));
        Put("RIGON.INI", c.ini);
        Put("RIGON.OLD", "last backup\r\n");
        if (c.old_read_only)
            std::filesystem::permissions(Path("RIGON.OLD"), std::filesystem::perms::owner_read);
        con.Keys(c.keys);
        setup::LoadMenuFile();
        setup::BackupMenuFile();
        setup::TestMenuFile();
        setup::SaveMenuFile();
        EXPECT_TRUE(con.pending().empty()) << c.what;
        if (c.reason.empty()) {
            EXPECT_EQ(Get("RIGON.OLD"), c.ini) << c.what;
            EXPECT_EQ(Get("RIGON.INI"),
                      Lines(std::vector<std::string>(37, "; frei")) + "  =DISK0001.KAT,N,J,A,Anw\r\n")
                << c.what;
            continue;
        }
        EXPECT_EQ(Get("RIGON.INI"), c.ini) << c.what;
        EXPECT_EQ(Get("RIGON.OLD"), "last backup\r\n") << c.what;
        EXPECT_TRUE(con.Showed("RIGON.INI WURDE NICHT GESPEICHERT:")) << c.what;
        EXPECT_TRUE(con.Showed(c.reason)) << c.what;
        EXPECT_TRUE(con.Showed("RIGON.INI und RIGON.OLD bleiben unverändert."_cp)) << c.what;
        std::filesystem::permissions(Path("RIGON.OLD"), std::filesystem::perms::owner_all);
    }
}

TEST_F(MenuFiles, FailedSaveKeepsTheOldFile) {
    Put("RIGON.INI", "  =disk0001.txt,N,J,A,Anw\r\n");
    setup::LoadMenuFile();
    setup::BackupMenuFile();
    setup::TestMenuFile();
    frame::ArmTrap();
    dos::InjectWriteFault(61, 5);
    setup::SaveMenuFile();
    EXPECT_EQ(Trapped(), 61);
    EXPECT_EQ(Get("RIGON.INI"), "  =disk0001.txt,N,J,A,Anw\r\n");
}

}  // namespace
