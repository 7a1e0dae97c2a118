// Cutting bytes into lines in the three read modes, and the choice of the mode from the file's
// extension and the command-line switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/textfile.h"

namespace {

using Lines = std::vector<std::string>;

// Mode 0 cuts at line ends, mode 1 every 80 bytes and mode 2 at each 0xFF byte. An unended last
// line or piece counts, but an unended record is dropped, as "rest" shows.
TEST(CutLines, ThreeModes) {
    struct Case {
        const char* name;
        std::string data;
        int mode;
        std::size_t max;
        Lines expected;
    };
    const std::string ff(1, '\xff');
    const std::string eof(1, '\x1a');
    // A line of exactly the largest length. The cases append "yyy" to it and expect those bytes to
    // vanish, not to start a line of their own.
    const std::string cap(frame::kLineBytes, 'x');
    const Case cases[] = {
        {"text lines", "eins\r\nzwei\r\n", 0, 5000, {"eins", "zwei"}},
        {"last line without line end is a line", "eins\r\nzwei", 0, 5000, {"eins", "zwei"}},
        {"only line without line end", "eins", 0, 5000, {"eins"}},
        {"empty lines kept", "\r\n\r\nx\r\n", 0, 5000, {"", "", "x"}},
        {"LF alone and a lone CR end lines", "a\nb\rc\r\n\n", 0, 5000, {"a", "b", "c", ""}},
        {"Ctrl-Z ends the text", "eins\r\nzwei" + eof + "\r\ndrei\r\n", 0, 5000, {"eins", "zwei"}},
        {"Ctrl-Z right after a line end", "eins\n" + eof + "zwei\n", 0, 5000, {"eins"}},
        {"long line kept up to the cap", cap + "yyy\r\nkurz", 0, 5000, {cap, "kurz"}},
        {"records", "ab" + ff + ff + "c" + ff + "rest", 2, 5000, {"ab", "", "c"}},
        {"Ctrl-Z and line ends are record bytes", "a\r\n" + eof + "b" + ff, 2, 5000, {"a\r\n" + eof + "b"}},
        {"long record kept up to the cap", cap + "yyy" + ff + "c" + ff, 2, 5000, {cap, "c"}},
        {"pieces of 80",
         std::string(80, 'a') + std::string(81, 'b'),
         1,
         5000,
         {std::string(80, 'a'), std::string(80, 'b'), "b"}},
        {"pieces keep CR LF and Ctrl-Z as bytes", "x\r\n" + eof + "y", 1, 5000, {"x\r\n" + eof + "y"}},
        {"empty file", "", 0, 5000, {}},
        {"empty file in pieces", "", 1, 5000, {}},
        {"cap on lines", "1\r\n2\r\n3\r\n", 0, 2, {"1", "2"}},
        {"cap on lines before an unended one", "1\n2\n3", 0, 2, {"1", "2"}},
        {"cap on pieces", std::string(200, 'p'), 1, 2, {std::string(80, 'p'), std::string(80, 'p')}},
    };
    // The limit counts finished entries: 200 bytes in pieces of 80 with a limit of 2 give two
    // pieces, and the last 40 bytes are lost.
    for (const auto& c : cases) EXPECT_EQ(frame::CutLines(c.data, c.mode, c.max), c.expected) << c.name;
}

// The lines do not depend on where the pieces of the file end, even with a CR LF split over
// two pieces or a long line running over several.
TEST(CutLines, PieceBoundaries) {
    // The three line ends take turns, so each kind falls on many different piece boundaries.
    const char* const ends[] = {"\r\n", "\n", "\r"};
    std::string data;
    for (int i = 0; i < 3000; ++i)
        data += "Zeile " + std::to_string(i) + std::string(i % 23 == 0 ? 3000 : i % 23, '-') + ends[i % 3];
    data += "ohne Ende";
    const Lines whole = frame::CutLines(data, 0, 5000);
    // The 3000 ended lines and the unended "ohne Ende".
    ASSERT_EQ(whole.size(), 3001u);
    EXPECT_EQ(whole[0].size(), frame::kLineBytes);
    EXPECT_EQ(whole[1], "Zeile 1-");
    EXPECT_EQ(whole.back(), "ohne Ende");
    // Guards the test itself: the data must stay longer than two pieces of kPieceBytes, or it
    // would no longer cover a text running over several.
    ASSERT_GT(data.size(), static_cast<std::size_t>(2 * frame::kPieceBytes));
    // Size 1 splits every CR LF, so the cutter has to remember a CR from the previous call and not
    // make an empty line of the LF.
    for (std::size_t piece : {1u, 2u, 7u, 80u, 4096u}) {
        // The cutter carries the unfinished line from one call to the next, so each piece size
        // needs a fresh one.
        frame::LineCutter cutter;
        Lines lines;
        for (std::size_t at = 0; at < data.size(); at += piece)
            frame::CutPiece(cutter, std::string_view(data).substr(at, piece), lines);
        // Without this call the last line, which has no line end, would be missing and only 3000
        // lines would come out.
        frame::CutEnd(cutter, lines);
        EXPECT_EQ(lines, whole) << "pieces of " << piece;
    }
}

TEST(CutLines, FiveThousandLinesAtMost) {
    std::string data;
    // Each line holds its own number, so the last one kept shows that the surplus three are cut
    // from the end and not from the start.
    for (int i = 1; i <= 5003; ++i) data += std::to_string(i) + "\r\n";
    Lines lines = frame::CutLines(data, 0, 5000);
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines.back(), "5000");
}

TEST(ChooseReadMode, ExtensionAndSwitches) {
    // A mode of -1 asks for a choice by switch or extension. The command line "/" carries no
    // switch; a switch stands between slashes, as in "/BIN/".
    struct Case {
        const char* file;
        int mode;
        const char* command_line;
        int expected;
    };
    // A switch overrides the extension: RIGON.EXE is read in pieces by itself, but as text lines
    // with /SEQ/. The extension counts in small letters too, as notes.asc shows.
    const Case cases[] = {
        {"C:\\CAT\\LIESMICH.DOC", -1, "/", 0},
        {"C:\\CAT\\KAT\\DISK0001.KAT", -1, "/", 2},
        {"C:\\CAT\\RIGON.EXE", -1, "/", 1},
        {"C:\\CAT\\TXT\\DISK0001.TXT", -1, "/", 0},
        {"c:\\cat\\notes.asc", -1, "/", 0},
        {"C:\\CAT\\START.BAT", -1, "/", 0},
        {"C:\\CAT\\HANDBUCH.BIN", -1, "/", 1},
        {"C:\\CAT\\RIGON.TAB", -1, "/", 0},  // the programs' own text files
        {"C:\\CAT\\RIGON.DIR", -1, "/", 0},
        {"C:\\CAT\\TALLIMAX.DIR", -1, "/", 0},
        {"C:\\CAT\\LIESMICH", -1, "/", 0},       // no extension: text, as the search in the list finds it
        {"C:\\CAT.KAT\\RIGON.EXE", -1, "/", 1},  // a dot in a directory name does not count
        {"C:\\CAT\\LIESMICH.TXT", -1, "/BIN/", 1},
        {"C:\\CAT\\RIGON.EXE", -1, "/SEQ/", 0},
        {"C:\\CAT\\LIESMICH.TXT", -1, "/VLX/", 2},
        {"C:\\CAT\\LIESMICH.TXT", -1, "/VLX/SEQ/BIN/", 2},  // /VLX wins wherever it stands
        {"C:\\CAT\\RIGON.EXE", -1, "/BIN/SEQ/", 1},
        {"C:\\CAT\\RIGON.EXE", 0, "/BIN/", 0},  // a given mode is kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame::ChooseReadMode(c.file, c.mode, c.command_line), c.expected)
            << c.file << " " << c.command_line;
}

}  // namespace
