// Loading files through the DOS services: the please-wait box above 5000 bytes, missing files,
// the line cap and the counters of the load.
#include "reader/reader_fixture.h"

namespace readertest {
namespace {

class LoadTextFile : public ReaderFixture {};

TEST_F(LoadTextFile, PleaseWaitBoxAboveFiveThousandBytes) {
    for (int size : {5000, 5001}) {
        std::string data(static_cast<std::size_t>(size - 2), 'x');
        Write("SIZE.TXT", data + "\r\n");
        auto before = screen::Current().generation;
        std::vector<std::string> lines;
        frame::LoadTextFile(Path("SIZE.TXT"), -1, 5000, lines);
        EXPECT_EQ(lines.size(), 1u);
        // The box is closed again when loading ends; it shows as drawing on the screen.
        EXPECT_EQ(screen::Current().generation != before, size > 5000) << size << " bytes";
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

TEST_F(LoadTextFile, MissingFileLeavesTheErrorInTheTrap) {
    std::vector<std::string> lines{"old"};
    frame::LoadTextFile(Path("FEHLT.TXT"), -1, 5000, lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(frame::F().ErrorTrap, 53);
    EXPECT_EQ(frame::Loader().LineCount, 0);
    EXPECT_EQ(screen::RowText(12), std::string(80, ' '));  // no error box
}

TEST_F(LoadTextFile, CountersAndCap) {
    Write("LANG.TXT", NumberedLines(5010));
    std::vector<std::string> lines;
    frame::LoadTextFile(Path("LANG.TXT"), -1, 5000, lines);
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines.front(), "Zeile 1");
    EXPECT_EQ(lines.back(), "Zeile 5000");
    EXPECT_EQ(frame::Loader().LineCount, 5000);
    EXPECT_EQ(frame::Loader().LineLimit, 5000);
    EXPECT_EQ(frame::Loader().ReadMode, 0);
    EXPECT_EQ(frame::F().ErrorTrap, 0);
}

TEST_F(LoadTextFile, SwitchOnTheCommandLine) {
    Write("KURZ.TXT", std::string(100, 'a') + "\r\n");
    frame::F().CommandLine = "/BIN/";
    std::vector<std::string> lines;
    frame::LoadTextFile(Path("KURZ.TXT"), -1, 5000, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(80, 'a'));
    EXPECT_EQ(lines[1], std::string(20, 'a') + "\r\n");
    EXPECT_EQ(frame::Loader().ReadMode, 1);
}

}  // namespace
}  // namespace readertest
