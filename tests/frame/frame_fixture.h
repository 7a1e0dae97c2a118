// Shared set-up of the frame tests: a headless console that also keeps a copy of the screen
// each time the program asks for an event, a fresh frame state, and a scratch directory that
// stands for the program directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace frametest {

// Headless console that remembers the screen as it was whenever a key was asked for, and the
// screen rows at each hand-over to a child process.
class SnapshotConsole : public console::Headless {
  public:
    using Headless::Headless;
    console::Event Next(int timeout_ms) override {
        snapshots.push_back(screen::Current());
        return Headless::Next(timeout_ms);
    }
    void Suspend() override {
        rows_at_suspend.push_back(screen::Current().rows);
        Headless::Suspend();
    }
    std::vector<screen::Screen> snapshots;
    std::vector<int> rows_at_suspend;
};

inline SnapshotConsole& InstallSnapshotConsole(int rows = 25, bool colour = true) {
    auto c = std::make_unique<SnapshotConsole>(rows, colour);
    SnapshotConsole& ref = *c;
    console::Install(std::move(c));
    screen::Reset(25);
    kit::ResetState();
    return ref;
}

inline std::string RowOf(const screen::Screen& s, int row) {
    std::string text;
    for (int c = 1; c <= screen::kCols; ++c) text += static_cast<char>(s.At(row, c).ch);
    return text;
}

// First screen row (1-based) of s that contains text, or 0.
inline int FindRow(const screen::Screen& s, const std::string& text) {
    for (int r = 1; r <= s.rows; ++r)
        if (RowOf(s, r).find(text) != std::string::npos) return r;
    return 0;
}

inline std::filesystem::path MakeScratchDir() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("frametest-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// The frame as start-up leaves it, without running start-up: window 0, tables, trap idle.
class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        con = &InstallSnapshotConsole();
        dos::Reset();
        frame::ResetFrame();
        kit::KitInit();
        auto& f = frame::F();
        f.ScreenRows = f.StartRows = 25;
        f.Windows[0] = frame::WindowRect{0, 0, 27, 82};
        f.ColourBlock = std::string(50, '\0') + std::string("\x04\x01\x80", 3);
        frame::SelectWindow(0);
        frame::FillMessages();
        frame::InstallErrorTrap();
        dir = MakeScratchDir();
    }
    void TearDown() override {
        dos::SetErrorSink(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The last screen shown while a key was awaited.
    const screen::Screen& Waiting(std::size_t back = 1) const {
        return con->snapshots.at(con->snapshots.size() - back);
    }
    SnapshotConsole* con = nullptr;
    std::filesystem::path dir;
};

}  // namespace frametest
