// Shared set-up of the frame tests: a headless console that also keeps a copy of the screen
// each time the program asks for an event, a fresh frame state, and a scratch directory that
// stands for the program directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/errors.h"
#include "platform/dos/init.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"
#include "support/frame_env.h"

namespace frametest {

using SnapshotConsole = support::RecordingConsole;
using support::FindRow;
using support::RowOf;
using support::WriteBytes;

inline SnapshotConsole& InstallSnapshotConsole(int rows = 25, bool colour = true) {
    return support::InstallRecordingConsole(rows, colour);
}

// The frame as start-up leaves it, without running start-up: window 0, tables, trap idle. No
// drive is mapped and the program has no name; the colour block asks for a shadow.
class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        con = &InstallSnapshotConsole();
        kit::KitInit();
        support::FreshFrame(frame::Program::kRigon, std::string(50, '\0') + std::string("\x04\x01\x80", 3));
        dir = support::ScratchDir("frametest");
    }
    void TearDown() override {
        dos::SetErrorSink(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The last screen shown while a key was awaited.
    const screen::Screen& Waiting(std::size_t back = 1) const {
        return con->shots.at(con->shots.size() - back);
    }
    SnapshotConsole* con = nullptr;
    std::filesystem::path dir;
};

}  // namespace frametest
