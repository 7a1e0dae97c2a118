// Surroundings of the robustness tests: a scratch directory mapped as drive C: and used as the
// program directory, a fresh frame on a headless console that keeps every screen it was asked
// for a key on (so an error box that has closed can still be read), and helpers to put and
// read files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/screen/screen.h"
#include "setup/settings.h"
#include "support/frame_env.h"

namespace robusttest {

using support::RecordingConsole;

class RobustTest : public ::testing::Test {
  public:
    void SetUp() override {
        dir_ = support::ScratchDir("robust");
        Fresh();
    }
    void TearDown() override { support::StopFrame(dir_); }

    // A new session, frame, console and drive mapping over the same directory; the settings
    // are the built-in ones.
    void Fresh(frame::Program program = frame::Program::kRigon) {
        con = &support::InstallRecordingConsole();
        support::StartFrame(dir_, program);
        frame::F().ErrorTrap = 0;
    }

    std::string Host(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const {
        support::WriteBytes(dir_ / name, bytes);
    }
    std::string Get(const std::string& name) const { return support::ReadBytes(dir_ / name); }
    bool Has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    static std::string Sample(const std::string& name) {
        return support::ReadBytes(std::string(SAMPLE_DIR) + "/" + name);
    }
    // Puts the sample catalog's file of the same name.
    void PutSample(const std::string& name) const { Put(name, Sample(name)); }

    std::filesystem::path dir_;
    RecordingConsole* con = nullptr;
};

}  // namespace robusttest
