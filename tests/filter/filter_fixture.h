// Shared set-up of the filter tests: a scratch directory mapped as drive C: and used as the
// program directory, holding a copy of the fixture description files in TXT, the frame as
// start-up leaves it, and the headless console.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console/console.h"
#include "support/frame_env.h"

namespace filtertest {

class FilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        console_ = &console::InstallHeadless();
        dir_ = support::ScratchDir("filter");
        std::filesystem::copy(std::filesystem::path(FIXTURES_DIR) / "filter" / "TXT", dir_ / "TXT");
        support::StartFrame(dir_);
    }
    void TearDown() override { support::StopFrame(dir_); }

    console::Headless* console_ = nullptr;
    std::filesystem::path dir_;
};

}  // namespace filtertest
