// RIGON.ASP: sections, lines before the first "#", numbers outside the table, message 78.
#include <gtest/gtest.h>

#include "frame/messages.h"
#include "setup/setup_files.h"
#include "setup_env.h"

namespace {

using setuptest::SetupEnv;

class ScreenTexts : public SetupEnv {};

TEST_F(ScreenTexts, LinesAreJoinedIntoTheirSections) {
    // The input mixes CR LF with a bare LF, has a blank in "# 2" and opens section 1 twice. The
    // second "#1" must add to the section, not replace it.
    setup::ParseScreenTexts(
        "vorne\r\nnoch\r\n#1\r\nAAlpha|\r\nBBeta|\r\n#40\r\nletzter\r\n# 2\r\nzwei\r\n#1\r\nCGamma|\nlast");
    const auto& t = setup::S().ScreenTexts;
    EXPECT_EQ(t[0], "vornenoch");
    EXPECT_EQ(t[1], "AAlpha|BBeta|CGamma|last");  // a last line without line end counts
    EXPECT_EQ(t[2], "zwei");
    EXPECT_EQ(t[40], "letzter");
}

TEST_F(ScreenTexts, SectionNumbersOutsideTheTableAreDropped) {
    // "#abc" reads as number 0, so its line lands in section 0. The lines under 41, -1 and
    // 99999999999 must vanish and not run on into another section: "x" would otherwise show up
    // behind "drei".
    setup::ParseScreenTexts(
        "#41\r\nweg\r\n#-1\r\nauch weg\r\n#abc\r\nnull\r\n#3\r\ndrei\r\n#99999999999\r\nx\r\n");
    const auto& t = setup::S().ScreenTexts;
    EXPECT_EQ(t[0], "null");
    EXPECT_EQ(t[3], "drei");
}

TEST_F(ScreenTexts, SampleFillsEverySectionAndMessage78) {
    Put("RIGON.ASP", setuptest::ReadAll(SAMPLE_DIR "/RIGON.ASP"));
    setup::LoadScreenTexts();
    EXPECT_EQ(Trapped(), -1);
    for (int n = 0; n < setup::kSectionCount; ++n) EXPECT_FALSE(setup::S().ScreenTexts[n].empty()) << n;
    // Loading also copies sections 27 and 28 into the two lines of message 78.
    EXPECT_EQ(frame::Tables().Messages[78][0], setup::S().ScreenTexts[27]);
    EXPECT_EQ(frame::Tables().Messages[78][1], setup::S().ScreenTexts[28]);
}

TEST_F(ScreenTexts, MissingFileIsError53) {
    // The scratch directory is still empty here, so opening RIGON.ASP fails.
    setup::LoadScreenTexts();
    EXPECT_EQ(Trapped(), 53);
}

}  // namespace
