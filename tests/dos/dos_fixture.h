// Shared set-up of the DOS stand-in tests: a temporary host directory mapped as drive D:, an
// error sink that records the reported DOS error numbers, and small host file helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dostest {

std::vector<int>& Errors();

class DosTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Host file helpers, paths relative to the temporary directory.
    void Put(const std::string& rel, const std::string& bytes);
    std::string Get(const std::string& rel) const;
    bool Has(const std::string& rel) const;
    void Mkdir(const std::string& rel);
    std::vector<std::string> Names(const std::string& rel = "") const;  // sorted host names
    std::string Host(const std::string& rel) const { return root + "/" + rel; }

    std::string root;  // the temporary directory = D:\ .
};

// Lines of a text split at CR LF.
std::vector<std::string> Lines(const std::string& text);

}  // namespace dostest
