// Test surroundings of the set-up files: a scratch directory mapped as drive C: (or A:) and
// used as ProgramDir, fresh frame and setup state, the headless console and the error trap
// armed, so that a failing file operation leaves its number in ErrorTrap.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/errors.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/dos/drives.h"
#include "platform/dos/init.h"
#include "setup/settings.h"
#include "support/frame_env.h"

namespace setuptest {

class SetupEnv : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("setup_test");
        console::InstallHeadless();
        support::ResetSession();
        UseDrive('C');
        frame::InstallErrorTrap();
        frame::ArmTrap();
    }
    void TearDown() override { support::StopFrame(dir_); }

    void UseDrive(char letter) {
        dos::MapDrive(letter, dir_.string());
        frame::F().ProgramDir = std::string(1, letter) + ":\\";
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const {
        support::WriteBytes(Path(name), bytes);
    }
    std::string Get(const std::string& name) const { return support::ReadBytes(Path(name)); }
    bool Has(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    int Trapped() const { return frame::F().ErrorTrap; }

    std::filesystem::path dir_;
};

inline std::string ReadAll(const std::string& host_path) {
    return support::ReadBytes(host_path);
}

// Lines joined with CR LF after each.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace setuptest
