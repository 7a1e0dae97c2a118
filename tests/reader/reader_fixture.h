// Shared set-up of the reader tests: a fresh frame on a headless console that records the
// screen at every key it hands out, and drive C: mapped to a scratch directory that holds the
// test's files.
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
#include "frame/print.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace readertest {

// The headless console, keeping a copy of the screen as it was when each queued event was
// taken, so that a test can look at a box that is gone by the time the call returns.
class RecordingConsole : public console::Headless {
  public:
    using console::Headless::Headless;
    console::Event Next(int timeout_ms) override {
        if (!pending().empty()) shots.push_back(screen::Current());
        return console::Headless::Next(timeout_ms);
    }
    std::vector<screen::Screen> shots;
};

inline std::string RowOf(const screen::Screen& s, int row) {
    std::string text;
    for (int col = 1; col <= screen::kCols; ++col) text += static_cast<char>(s.At(row, col).ch);
    return text;
}

// Lines "Zeile 1" ... joined with CR LF, each followed by its CR LF.
inline std::string NumberedLines(int count, const std::string& stem = "Zeile ") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += stem + std::to_string(i) + "\r\n";
    return text;
}

class ReaderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("reader_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(std::random_device{}()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        dos::Reset();
        dos::MapDrive('C', dir_.string());
        frame::ResetFrame();
        frame::ResetReader();
        frame::ResetPrinter();
        frame::Loader() = frame::LoaderCounters{};
        auto c = std::make_unique<RecordingConsole>(25, true);
        con_ = c.get();
        console::Install(std::move(c));
        screen::Reset(25);
        kit::ResetState();
        auto& f = frame::F();
        f.program = frame::Program::kTallimax;
        f.ProgramName = "KATALOG";
        f.ProgramDir = "C:\\";
        f.CommandLine = "/";
        f.ScreenRows = f.StartRows = 25;
        f.ColourBlock = std::string(53, '\0');
        f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
        frame::SelectWindow(0);
        frame::FillMessages();
        frame::InstallErrorTrap();
    }
    void TearDown() override {
        console::Uninstall();
        dos::SetErrorSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string Path(const std::string& name) { return "C:\\" + name; }

    std::filesystem::path dir_;
    RecordingConsole* con_ = nullptr;
};

}  // namespace readertest
