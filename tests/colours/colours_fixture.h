// Shared set-up of the colour editor's tests: a headless console that also keeps every screen
// it was asked for a key on (so a box that waits can be read), a temporary directory mapped as
// drive C:, the frame reset with its error trap, and the delivered colour block.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "colours/editor.h"
#include "frame/errors.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/screen/screen.h"
#include "support/frame_env.h"

namespace colours_test {

// The delivered block with bytes 51-53 of the colour editor.
inline std::string DeliveredBlock(int side = 4, int width = 1, int attr = 8) {
    const unsigned char sets[42] = {
        0x00, 0x00, 0x00, 0x1B, 0x1F, 0x5F, 0x18, 0x05, 0x3B, 0x35, 0x31, 0x3F, 0x6E, 0x37,
        0x05, 0x2A, 0x20, 0x2F, 0x2E, 0x30, 0x28, 0x05, 0x6E, 0x6F, 0x60, 0x6B, 0x4F, 0x68,
        0x05, 0x7B, 0x73, 0x70, 0x7F, 0x20, 0x78, 0x02, 0x70, 0x7F, 0x70, 0x7F, 0x07, 0x78,
    };
    std::string b = "TINTORAX";
    b.append(reinterpret_cast<const char*>(sets), 42);
    b += static_cast<char>(side);
    b += static_cast<char>(width);
    b += static_cast<char>(attr);
    return b;
}

using support::RecordingConsole;

class ColoursTest : public ::testing::Test {
  protected:
    void SetUp() override {
        con = &support::InstallRecordingConsole();
        dir = support::ScratchDir("colours_test");
        support::StartFrame(dir, frame::Program::kTintorax);
        frame::F().ColourBlock = DeliveredBlock();
        frame::F().ShadowSide = 4;
        frame::F().ShadowWidth = 1;
        colours::Ed().Marker = "TINTORAX";
    }
    void TearDown() override { support::StopFrame(dir); }

    std::string HostFile(const std::string& name) const { return (dir / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        support::WriteBytes(dir / name, bytes);
    }
    std::string Read(const std::string& name) const { return support::ReadBytes(dir / name); }

    RecordingConsole* con = nullptr;
    std::filesystem::path dir;
};

// Filler bytes that never form the marker.
inline std::string Filler(std::size_t n, char seed = 'a') {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + (i * 7) % 23);
    return s;
}

}  // namespace colours_test
