// Description files read, coded and written ahead on worker threads: taken in order, each comes
// out as the coder makes it alone, whatever the number of workers and the window; what the
// workers cannot do (a file gone before its read, a write not prepared) is left to the run.
#include "catalog/coding_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/convert.h"
#include "formats/catalog_text_coder.h"
#include "platform/dos/drives.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/init.h"
#include "support/frame_env.h"

namespace fs = std::filesystem;

namespace {

// Lines with runs, tabs, control bytes and frame bytes, different for every file.
std::string Description(int i) {
    std::string text;
    for (int line = 0; line < 40 + i * 7; ++line) {
        text += std::to_string(i) + "-" + std::to_string(line) + std::string(line % 9, ' ') + "|" +
                std::string(line % 5 == 0 ? 78 : 2, '\xcd') + (line % 7 == 0 ? "\tx\x01y" : "") + "\r\n";
    }
    return text;
}

class CodingAheadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = support::ScratchDir("coding_ahead_test");
        support::ResetSession();
        dos::MapDrive('C', dir_.string());
    }
    void TearDown() override {
        dos::Reset();
        fs::remove_all(dir_);
    }

    // n description files; with prepare, the writes of their catalog files are prepared.
    std::vector<catalog::CodingJob> Jobs(int n, bool prepare) {
        std::vector<catalog::CodingJob> jobs;
        for (int i = 0; i < n; ++i) {
            const std::string name = "F" + std::to_string(i);
            support::WriteBytes(dir_ / (name + ".TXT"), Description(i));
            catalog::CodingJob job{dos::LookUpFile("C:\\" + name + ".TXT"), {}};
            if (prepare) job.target = dos::PrepareWrite(dos::LookUpFile("C:\\" + name + ".KAT"));
            jobs.push_back(job);
        }
        return jobs;
    }

    fs::path dir_;
};

TEST_F(CodingAheadTest, EveryFileAsCodedAloneInItsOrder) {
    struct Case {
        int threads;
        std::size_t window;
        bool scrambled;
    } cases[] = {{0, 16, false}, {1, 1, true}, {3, 2, false}, {4, 16, true}};
    for (const Case& c : cases) {
        const int n = 25;
        catalog::CodingAhead ahead(n, c.scrambled, c.threads, c.window);
        for (catalog::CodingJob& job : Jobs(n, c.threads > 0)) ahead.Add(std::move(job));
        for (int i = 0; i < n; ++i) {
            std::string expected;
            const long records = formats::CatalogFromText(Description(i), c.scrambled, expected);
            catalog::CodedFile& got = ahead.Take(static_cast<std::size_t>(i));
            ASSERT_EQ(got.read_error, 0);
            EXPECT_EQ(got.records, records) << "file " << i << ", threads " << c.threads;
            EXPECT_EQ(got.source_length, static_cast<long long>(Description(i).size()));
            EXPECT_EQ(got.target_length, static_cast<long long>(expected.size()));
            // Workers write the prepared catalog files; without them the run writes the bytes.
            EXPECT_EQ(got.written, c.threads > 0);
            const std::string written = support::ReadBytes(dir_ / ("F" + std::to_string(i) + ".KAT"));
            EXPECT_EQ(got.written ? written : got.bytes, expected)
                << "file " << i << ", threads " << c.threads;
        }
        for (int i = 0; i < n; ++i) fs::remove(dir_ / ("F" + std::to_string(i) + ".KAT"));
    }
}

// A file removed after it was looked up reports its read error and writes nothing; the files
// after it go on. A job without a prepared write is coded but left to the run to write.
TEST_F(CodingAheadTest, WhatTheWorkersCannotDoIsLeftToTheRun) {
    std::vector<catalog::CodingJob> jobs = Jobs(4, true);
    jobs[3].target = dos::PreparedWrite{};
    fs::remove(dir_ / "F1.TXT");
    catalog::CodingAhead ahead(4, false, 2, 2);
    for (catalog::CodingJob& job : jobs) ahead.Add(std::move(job));
    EXPECT_TRUE(ahead.Take(0).written);
    catalog::CodedFile& gone = ahead.Take(1);
    EXPECT_EQ(gone.read_error, 53);
    EXPECT_FALSE(gone.written);
    EXPECT_FALSE(fs::exists(dir_ / "F1.KAT"));
    EXPECT_TRUE(ahead.Take(2).written);
    catalog::CodedFile& unprepared = ahead.Take(3);
    EXPECT_FALSE(unprepared.written);
    EXPECT_FALSE(unprepared.bytes.empty());
    EXPECT_FALSE(fs::exists(dir_ / "F3.KAT"));
}

// Leaving before every file was added or taken stops the workers (the destructor must not hang).
TEST_F(CodingAheadTest, EndsWithFilesNotTaken) {
    catalog::CodingAhead ahead(30, false, 3, 4);
    for (catalog::CodingJob& job : Jobs(20, false)) ahead.Add(std::move(job));
    EXPECT_EQ(ahead.Take(0).read_error, 0);
}

}  // namespace
