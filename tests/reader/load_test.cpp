// Loading files through the DOS services: the please-wait box above 5000 bytes, missing files,
// the line cap and the counters of the load.
#include <cstring>

#include "frame/help.h"
#include "platform/cp437.h"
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

// The ways a text file can be written on a PC or on Linux, through the loader and through the
// help viewer's search for its section: every line is there, nothing after Ctrl-Z, no line
// end left in a line.
TEST_F(LoadTextFile, LineEndsOfEveryKindThroughTheLoaderAndTheHelp) {
    const std::string eof(1, '\x1a');
    const std::vector<std::string> text = {"⌐TEXTLESER¬"_cp, "erste Zeile", "letzte Zeile"};
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"CR LF", text[0] + "\r\n" + text[1] + "\r\n" + text[2] + "\r\n", text},
        {"LF", text[0] + "\n" + text[1] + "\n" + text[2] + "\n", text},
        {"last line unterminated", text[0] + "\r\n" + text[1] + "\r\n" + text[2], text},
        {"Ctrl-Z", text[0] + "\r\n" + text[1] + "\r\n" + text[2] + "\r\n" + eof + "falsch\r\n", text},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("KATALOG.HIL", c.bytes);
        std::vector<std::string> lines;
        frame::LoadTextFile(Path("KATALOG.HIL"), frame::kTextLines, 500, lines);
        EXPECT_EQ(lines, c.expected);
        EXPECT_EQ(frame::F().ErrorTrap, 0);

        con_->shots.clear();
        con_->Key("\x1b");
        frame::ShowHelp("TEXTLESER.HIL");
        if (c.expected.empty()) {
            EXPECT_EQ(con_->pending().size(), 1u);  // no box waited for the key
            kit::KeyFlush();
            continue;
        }
        ASSERT_EQ(con_->shots.size(), 1u);
        EXPECT_EQ(RowOf(con_->shots[0], 3).substr(4, 14), " erste Zeile  ");
        EXPECT_EQ(RowOf(con_->shots[0], 4).substr(4, 14), " letzte Zeile ");
        EXPECT_EQ(RowOf(con_->shots[0], 5).substr(4, 10), std::string(10, ' '));
    }
}

// A file longer than the loader keeps gives the lines of a file of just its first lines, in
// every read mode, with the pieces read ending anywhere in a line.
TEST_F(LoadTextFile, LongerThanTheCapGivesItsFirstLines) {
    const int kept = 300;
    struct Case {
        const char* name;
        const char* file;
        std::string end;
    };
    const Case cases[] = {
        {"text lines", "LANG.TXT", "\n"}, {"records", "LANG.KAT", "\xff"}, {"pieces", "LANG.BIN", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string head, all;
        for (int i = 1; i <= 20000; ++i) {
            const std::string line =
                "Zeile " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), '.');
            all += line + c.end;
            if (i <= kept) head += line + c.end;
        }
        if (c.end.empty()) head = all.substr(0, 80 * kept);
        ASSERT_GT(all.size(), static_cast<std::size_t>(10 * frame::kPieceBytes));
        Write(c.file, all);
        Write(std::string("KURZ") + std::strchr(c.file, '.'), head);
        std::vector<std::string> lines, expected;
        frame::LoadTextFile(Path(c.file), -1, kept, lines);
        frame::LoadTextFile(Path(std::string("KURZ") + std::strchr(c.file, '.')), -1, kept, expected);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kept));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(frame::Loader().LineCount, kept);
    }
}

}  // namespace
}  // namespace readertest
