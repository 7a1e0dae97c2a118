// tallimax in plain mode over more description files than the screen has rows: the result file
// holds every file's block, and the screen written to standard output ends with the progress
// lines of the last files, however seldom the run sends its screen on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "filter/order_lines.h"
#include "support/frame_env.h"

namespace fs = std::filesystem;

namespace {

TEST(FilterPlainRun, ManyFilesAllInTheResultAndTheLastProgressLineShown) {
    const fs::path dir = support::ScratchDir("filter_plain_run");
    for (const auto& e : fs::directory_iterator(SAMPLE_DIR))
        if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename());
    fs::create_directories(dir / "TXT");
    std::string want;
    const int files = 40;
    for (int i = 1; i <= files; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "DISK%04d.TXT", i);
        std::string text = "kopfzeile\r\n";
        std::string kept;
        for (int k = 0; k < i; ++k) kept += "A" + std::to_string(k) + " Artikel|DM 1,00\r\n";
        support::WriteBytes(dir / "TXT" / name, text + kept + "  Ende\r\n");
        want += filter::HeadLine(name) + "\r\n\r\n" + kept + "\r\n";
    }
    fs::copy_file(fs::path(BIN_DIR) / "tallimax", dir / "tallimax");
    support::WriteBytes(dir / "keys", "1");
    const std::string cmd = "cd '" + dir.string() + "' && ./tallimax < keys > out.txt 2> err.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(support::ReadBytes(dir / "TALLIMAX.TXT") == want);
    EXPECT_FALSE(fs::exists(dir / "TALLIMAX.$$$"));
    const std::string out = support::ReadBytes(dir / "out.txt");
    EXPECT_NE(out.find("FILTER AUS DATEI: \\TXT\\DISK0040.TXT    40 Zeilen"), std::string::npos);
    EXPECT_NE(out.find("FILTER AUS DATEI: \\TXT\\DISK0030.TXT    30 Zeilen"), std::string::npos);
}

}  // namespace
