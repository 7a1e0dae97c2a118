// RIGON.DAT: loading in file order, the title defaults, saving byte for byte, the short file,
// the missing file, saving from a floppy and a save that fails.
#include <gtest/gtest.h>

#include "frame/keys.h"
#include "platform/cp437.h"
#include "platform/dos/testing/faults.h"
#include "screenkit/kit.h"
#include "setup/setup_files.h"
#include "setup_env.h"

namespace {

using setuptest::Lines;
using setuptest::SetupEnv;

class SetupData : public SetupEnv {};

std::vector<std::string> SampleLines() {
    std::string text = setuptest::ReadAll(SAMPLE_DIR "/RIGON.DAT");
    std::vector<std::string> lines;
    // Cuts the text at each CR LF and steps over both bytes. Empty lines are kept, so an index
    // here is the line's place in the file, counted from 0; text behind the last CR LF is not
    // returned.
    for (std::size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2)
        lines.push_back(text.substr(p, q - p));
    return lines;
}

TEST_F(SetupData, SampleLoadsIntoTheGroupsAndSavesByteForByte) {
    std::string sample = setuptest::ReadAll(SAMPLE_DIR "/RIGON.DAT");
    Put("RIGON.DAT", sample);
    setup::LoadSetupData();
    EXPECT_EQ(Trapped(), -1);
    const auto& s = setup::S();
    auto lines = SampleLines();
    ASSERT_EQ(lines.size(), 203u);
    EXPECT_EQ(s.GeneralSettings[0], lines[0]);
    EXPECT_EQ(s.GeneralSettings[46], lines[46]);
    EXPECT_EQ(s.CarrierTable[1][setup::kCarrierKey], lines[47]);
    EXPECT_EQ(s.CarrierTable[5][setup::kCarrierPrice], lines[61]);
    EXPECT_EQ(s.ExtraChargeFlag, lines[62]);
    EXPECT_EQ(s.ExtraChargeAmount, lines[63]);
    EXPECT_EQ(s.CatalogTitle[0], lines[64]);
    EXPECT_EQ(s.TierTable[0], lines[70]);
    EXPECT_EQ(s.TierTable[11], lines[81]);
    EXPECT_EQ(s.PriceLists[1][0], lines[82]);
    EXPECT_EQ(s.PriceLists[10][9], lines[181]);
    EXPECT_EQ(s.DiskColours[1], lines[182]);
    EXPECT_EQ(s.DiskColours[20], lines[201]);
    EXPECT_EQ(lines[202], "***ENDE***");
    EXPECT_EQ(s.OrderMode, 2);
    EXPECT_EQ(s.ScrambleFlag, 1);
    EXPECT_EQ(frame::F().FieldSeparator, "|");

    // With the loaded file gone, the comparison can only succeed on what SaveSetupData writes.
    std::remove(Path("RIGON.DAT").c_str());
    setup::SaveSetupData();
    EXPECT_EQ(Get("RIGON.DAT"), sample);
}

TEST_F(SetupData, DiskColoursAreSavedUpperCased) {
    // The texts are held in code page 437, where ü has a capital but ß has none, so ß must pass
    // through unchanged.
    setup::S().DiskColours[3] = "grün"_cp;
    setup::S().DiskColours[4] = "weiß"_cp;
    std::string text = setup::SetupDataText();
    EXPECT_NE(text.find("\r\nGRÜN\r\nWEIß\r\n"_cp), std::string::npos);
    // The end mark is 10 characters long and CR LF adds 2, hence 12.
    EXPECT_EQ(text.substr(text.size() - 12), "***ENDE***\r\n");
    std::size_t count = 0;
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++count;
    // Nearly all fields are empty here, yet each must still write its line, since loading goes by
    // line order alone.
    EXPECT_EQ(count, 203u);
}

TEST_F(SetupData, TitleAndColourDefaults) {
    auto lines = SampleLines();
    lines[64] = "";     // title
    lines[65] = "000";  // colour 1 reads as 0
    lines[66] = "ab";   // colour 2 reads as 0
    lines[67] = "kept";
    Put("RIGON.DAT", Lines(lines));
    setup::LoadSetupData();
    const auto& t = setup::S().CatalogTitle;
    // An empty title and colours that read as 0 are replaced while loading, whereas the entry
    // behind them stays as it is. The save below then writes the replacements to the file.
    EXPECT_EQ(t[0], "KATALOG-SYSTEM");
    EXPECT_EQ(t[1], "052");
    EXPECT_EQ(t[2], "062");
    EXPECT_EQ(t[3], "kept");
    setup::SaveSetupData();
    EXPECT_NE(Get("RIGON.DAT").find("\r\nKATALOG-SYSTEM\r\n052\r\n062\r\nkept\r\n"), std::string::npos);
}

TEST_F(SetupData, ShortFileIsError62AndKeepsWhatWasRead) {
    Put("RIGON.DAT", setuptest::ReadAll(FIXTURES_DIR "/setup/short.dat"));
    setup::LoadSetupData();
    EXPECT_EQ(Trapped(), 62);
    EXPECT_EQ(setup::S().GeneralSettings[3], "KURZ");
    EXPECT_EQ(setup::S().GeneralSettings[4], "");
    // The title default is applied even though reading broke off before the title lines.
    EXPECT_EQ(setup::S().CatalogTitle[0], "KATALOG-SYSTEM");
}

TEST_F(SetupData, MissingFileIsError53AndTheNextSaveCreatesIt) {
    setup::LoadSetupData();
    EXPECT_EQ(Trapped(), 53);
    setup::SaveSetupData();
    EXPECT_TRUE(Has("RIGON.DAT"));
}

// The run-time error box on the screen: a key wait that runs out of keys ends the program at
// once while Ending is set, so the box is still there to be read.
bool ScreenShows(const std::string& text) {
    // Rows are searched one at a time, so a text that runs over two rows is not found.
    for (int row = 1; row <= 25; ++row)
        if (kit::ScreenReadText(row, 1, 80).find(text) != std::string::npos) return true;
    return false;
}

TEST_F(SetupData, MissingFileShowsTheErrorBoxAndEscapeGoesOn) {
    frame::F().ErrorTrap = 0;
    frame::F().Ending = true;
    EXPECT_THROW(setup::LoadSetupData(), frame::ProgramExit);
    EXPECT_TRUE(ScreenShows("53"));
    EXPECT_TRUE(ScreenShows("DATEI NICHT GEFUNDEN"));

    // Ending is still true, so a wait without keys would end the program again. The queued Escape
    // answers the box and lets LoadSetupData return.
    console::InstallHeadless().Key("\x1b");
    frame::F().ErrorTrap = 0;
    setup::LoadSetupData();
    EXPECT_EQ(frame::F().ErrorTrap, 53);
    EXPECT_FALSE(ScreenShows("DATEI NICHT GEFUNDEN"));
    EXPECT_EQ(setup::S().CatalogTitle[0], "KATALOG-SYSTEM");
}

TEST_F(SetupData, NothingIsSavedOnDriveB) {
    // Drive B: is mapped to the same scratch directory, so a file written by mistake would be seen
    // by Has.
    UseDrive('B');
    setup::SaveSetupData();
    EXPECT_FALSE(Has("RIGON.DAT"));
}

TEST_F(SetupData, FailedSaveKeepsTheOldFile) {
    std::string sample = setuptest::ReadAll(SAMPLE_DIR "/RIGON.DAT");
    Put("RIGON.DAT", sample);
    setup::LoadSetupData();
    setup::S().GeneralSettings[2] = "changed";
    // Makes a coming write fail with error 61. The file on disk must then still be the complete
    // old one, while the changed setting stays in memory for the next save.
    dos::InjectWriteFault(61, 100);
    setup::SaveSetupData();
    EXPECT_EQ(Trapped(), 61);
    EXPECT_EQ(Get("RIGON.DAT"), sample);
    setup::SaveSetupData();  // the next save goes through
    EXPECT_NE(Get("RIGON.DAT").find("\r\nchanged\r\n"), std::string::npos);
}

}  // namespace
