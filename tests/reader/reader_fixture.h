// Shared set-up of the reader tests: a fresh frame on a headless console that records the
// screen at every key it hands out, and drive C: mapped to a scratch directory that holds the
// test's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/print.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "frame/textfile.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"
#include "support/frame_env.h"

namespace readertest {

using support::RecordingConsole;
using support::RowOf;

// Lines "Zeile 1" ... joined with CR LF, each followed by its CR LF.
inline std::string NumberedLines(int count, const std::string& stem = "Zeile ") {
    std::string text;
    for (int i = 1; i <= count; ++i) text += stem + std::to_string(i) + "\r\n";
    return text;
}

class ReaderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("reader");
        con_ = &support::InstallRecordingConsole();
        con_->keys_only = true;  // a copy of the screen for each key handed out
        support::StartFrame(dir_, frame::Program::kTallimax);
    }
    void TearDown() override { support::StopFrame(dir_); }

    void Write(const std::string& name, const std::string& bytes) { support::WriteBytes(dir_ / name, bytes); }
    std::string Read(const std::string& name) { return support::ReadBytes(dir_ / name); }
    static std::string Path(const std::string& name) { return "C:\\" + name; }

    std::filesystem::path dir_;
    RecordingConsole* con_ = nullptr;
};

}  // namespace readertest
