// Shared set-up of the FAT disk tests: a scratch directory, a check for the outside programs a
// test needs (the test is skipped, with a message, when one is missing), and a way to run a
// program and read what it printed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dos/errors.h"
#include "platform/dos/init.h"
#include "support/frame_env.h"

namespace fattest {

inline bool Have(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Output (stdout and stderr) of a command line built from fixed words and scratch paths.
inline std::string Output(const std::string& command, int* status = nullptr) {
    std::string out;
    if (std::FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        int st = ::pclose(p);
        if (status) *status = WEXITSTATUS(st);
    }
    return out;
}

using support::WriteBytes;

// Bytes that do not repeat in a way a disk could fold (deterministic).
inline std::string Filler(std::size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (auto& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

class FatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!Have("mformat") || !Have("mcopy")) GTEST_SKIP() << "mtools is not installed: skipped";
        dir = support::ScratchDir("fattest");
        support::ResetSession();
        dos::SetErrorSink(+[](int e) { Errors().push_back(e); });
        Errors().clear();
    }
    void TearDown() override {
        dos::SetErrorSink(nullptr);
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    static std::vector<int>& Errors() {
        static std::vector<int> e;
        return e;
    }
    std::string Image(int n) const {
        char name[32];
        std::snprintf(name, sizeof name, "KAT%02d.IMG", n);
        return (dir / name).string();
    }
    std::filesystem::path dir;
};

}  // namespace fattest
