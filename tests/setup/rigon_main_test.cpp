// The start-up sequence of the set-up editor on the headless console: the step lines,
// the files it leaves, and saving on leaving.
#include "setup/rigon_main.h"

#include <gtest/gtest.h>

#include "frame/keys.h"
#include "screenkit/kit.h"
#include "setup/setup_files.h"
#include "setup_env.h"

namespace {

using setuptest::SetupEnv;

class RigonStart : public SetupEnv {
  protected:
    void CopySample() {
        for (const char* f : {"RIGON.DAT", "RIGON.INI", "RIGON.ASP"})
            Put(f, setuptest::ReadAll(std::string(SAMPLE_DIR "/") + f));
    }
    // Runs the main code until it ends through EndProgram.
    void Run(console::Headless& h, const std::string& keys) {
        h.Keys(keys);
        // ProgramExit is the expected way out of RigonMain. It is caught here so that the test can
        // look at the files afterwards, while a plain return counts as a failure.
        try {
            setup::RigonMain();
            ADD_FAILURE() << "RigonMain returned";
        } catch (const frame::ProgramExit&) {
        }
    }
};

TEST_F(RigonStart, PrintsTheStepsAndSavesOnLeaving) {
    CopySample();
    // SetUp arms the trap. Setting it to 0 takes it off again, so that a file error puts up the
    // error box, as in a real run, instead of only leaving its number.
    frame::F().ErrorTrap = 0;
    auto& h = console::InstallHeadless();
    Run(h, "\x1b");
    EXPECT_TRUE(Has("RIGON.OLD"));
    // Nothing was edited, so loading and saving again must give back the sample files byte for
    // byte.
    EXPECT_EQ(Get("RIGON.INI"), setuptest::ReadAll(SAMPLE_DIR "/RIGON.INI"));
    EXPECT_EQ(Get("RIGON.DAT"), setuptest::ReadAll(SAMPLE_DIR "/RIGON.DAT"));
    EXPECT_FALSE(setup::S().ScreenTexts[30].empty());
}

TEST_F(RigonStart, StepLinesComeInOrder) {
    CopySample();
    std::remove(Path("RIGON.ASP").c_str());
    frame::F().ErrorTrap = 0;
    frame::F().Ending = true;  // the error box of the missing RIGON.ASP then ends the run
    EXPECT_THROW(setup::RigonMain(), frame::ProgramExit);
    const char* expected[] = {" LOAD RIGON.DAT",           " LOAD RIGON.INI", " DEL  RIGON.OLD",
                              " REN  RIGON.INI RIGON.OLD", " TEST RIGON.INI", " SAVE RIGON.INI"};
    // Step i stands on row 3 + i, so the six lines fill rows 3 to 8. The row is read at its full
    // 80 columns and the padding cut off, which also catches stray text behind a step.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(frame::TrimRight(kit::ScreenReadText(3 + i, 1, 80)), expected[i]);
    EXPECT_EQ(kit::ScreenReadText(1, 1, 6), " RIGON");
}

TEST_F(RigonStart, ReloadAfterTheEditorTestsAgainWithoutNewBackup) {
    Put("RIGON.OLD", "before the start\r\n");
    Put("RIGON.INI", std::string(37, '\n') + "  =disk0009.txt,N,J,Q,Neu\r\n");
    frame::F().ErrorTrap = 0;
    setup::ReloadMenuFile();
    // The old backup must survive the reload, since it holds the state from before the start.
    EXPECT_EQ(Get("RIGON.OLD"), "before the start\r\n");
    EXPECT_EQ(setup::S().MainMenu, "QNeu|");
    EXPECT_EQ(setup::S().FileReferences[0][1], "DISK0009.KAT|NJ");
    EXPECT_NE(Get("RIGON.INI").find("  =DISK0009.KAT,N,J,Q,Neu\r\n"), std::string::npos);
    EXPECT_EQ(frame::TrimRight(kit::ScreenReadText(4, 1, 80)), " TEST RIGON.INI");
}

}  // namespace
