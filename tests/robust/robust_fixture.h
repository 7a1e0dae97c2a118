// Surroundings of the robustness tests: a scratch directory mapped as drive C: and used as the
// program directory, a fresh frame on a headless console that keeps the text of every screen
// it was asked for a key on (so an error box that has closed can still be read), and helpers
// to put and read files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"

namespace robusttest {

class RecordingConsole : public console::Headless {
  public:
    using console::Headless::Headless;
    console::Event Next(int timeout_ms) override {
        std::string text;
        for (int r = 1; r <= screen::Current().rows; ++r) text += screen::RowText(r) + "\n";
        shown.push_back(text);
        return console::Headless::Next(timeout_ms);
    }
    bool Showed(const std::string& text) const {
        for (const auto& s : shown)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> shown;
};

class RobustTest : public ::testing::Test {
  public:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("robust_" + std::string(info->name()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Fresh();
    }
    void TearDown() override {
        console::Uninstall();
        dos::Reset();
        dos::SetErrorSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // A new frame, console and drive mapping over the same directory.
    void Fresh(frame::Program program = frame::Program::kRigon) {
        auto c = std::make_unique<RecordingConsole>(25, true);
        con = c.get();
        console::Install(std::move(c));
        screen::Reset(25);
        kit::ResetState();
        dos::Reset();
        dos::MapDrive('C', dir_.string());
        dos::SetDrive('C');
        frame::ResetFrame();
        frame::Boxes() = frame::BoxState{};
        frame::Loader() = frame::LoaderCounters{};
        auto& f = frame::F();
        f.program = program;
        f.ProgramName = "KATALOG";
        f.ProgramDir = "C:\\";
        f.CurrentDir = "C:\\";
        f.CommandLine = "/";
        f.ScreenRows = f.StartRows = 25;
        f.ColourBlock = std::string(53, '\0');
        f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
        frame::SelectWindow(0);
        frame::FillMessages();
        frame::InstallErrorTrap();
        f.ErrorTrap = 0;
    }

    std::string Host(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const {
        auto p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    static std::string Sample(const std::string& name) {
        std::ifstream in(std::string(SAMPLE_DIR) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir_;
    RecordingConsole* con = nullptr;
};

}  // namespace robusttest
