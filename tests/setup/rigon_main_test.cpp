// The start-up sequence of the set-up editor on the headless console: the files it leaves, and saving on
// leaving.
#include "setup/rigon_main.h"

#include <gtest/gtest.h>

#include "frame/keys.h"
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
        try {
            setup::RigonMain();
            ADD_FAILURE() << "RigonMain returned";
        } catch (const frame::ProgramExit&) {
        }
    }
};

TEST_F(RigonStart, PrintsTheStepsAndSavesOnLeaving) {
    CopySample();
    frame::F().ErrorTrap = 0;
    auto& h = console::InstallHeadless();
    Run(h, "\x1b");
    EXPECT_TRUE(Has("RIGON.OLD"));
    EXPECT_EQ(Get("RIGON.INI"), setuptest::ReadAll(SAMPLE_DIR "/RIGON.INI"));
    EXPECT_EQ(Get("RIGON.DAT"), setuptest::ReadAll(SAMPLE_DIR "/RIGON.DAT"));
    EXPECT_FALSE(setup::S().ScreenTexts[30].empty());
}

}  // namespace
