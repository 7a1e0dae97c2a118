// Filter runs over a copy of the fixture description files: the result of each kind, the
// backup rotation, an empty directory and an unreadable file named in the listing.
#include "filter/filter_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "filter/order_lines.h"
#include "filter_fixture.h"
#include "frame/boxes.h"
#include "frame/errors.h"
#include "frame/state.h"
#include "platform/console/console.h"
#include "platform/cp437.h"
#include "platform/dos/testing/faults.h"
#include "platform/screen/screen.h"

namespace fs = std::filesystem;

namespace {

// Order lines of the fixture files (in listing order) that each kind writes.
const std::vector<std::string> kFiles = {"ARTIKEL1.TXT", "DISK0001.TXT", "LEER.TXT"};
const std::map<char, std::map<std::string, std::vector<std::string>>> kExpected = {
    {'1',
     {{"ARTIKEL1.TXT", {"ARTIKEL Handbuch|DM 12,50", "A17 Buch mit Disk|DM 20,00|HD", "B12 Spiel|dm 3,00"}},
      {"DISK0001.TXT",
       {"DISK 0001  Spiele-Sammlung", "0001 Diskette 5¼ DD"_cp, "0002 Diskette 3½ HD|HD"_cp}}}},
    {'2',
     {{"ARTIKEL1.TXT", {"B12 Spiel|dm 3,00"}},
      {"DISK0001.TXT",
       {"DISK 0001  Spiele-Sammlung", "0001 Diskette 5¼ DD"_cp, "0002 Diskette 3½ HD|HD"_cp}}}},
    {'3', {{"ARTIKEL1.TXT", {"ARTIKEL Handbuch|DM 12,50", "A17 Buch mit Disk|DM 20,00|HD"}}}},
    {'4',
     {{"ARTIKEL1.TXT", {"B12 Spiel|dm 3,00"}},
      {"DISK0001.TXT", {"DISK 0001  Spiele-Sammlung", "0001 Diskette 5¼ DD"_cp}}}},
    {'5',
     {{"ARTIKEL1.TXT", {"A17 Buch mit Disk|DM 20,00|HD"}}, {"DISK0001.TXT", {"0002 Diskette 3½ HD|HD"_cp}}}},
};

std::string ExpectedResult(char kind, const std::vector<std::string>& files = kFiles) {
    std::string out;
    for (const std::string& name : files) {
        out += filter::HeadLine(name) + "\r\n\r\n";
        auto k = kExpected.at(kind).find(name);
        if (k != kExpected.at(kind).end())
            for (const std::string& line : k->second) out += line + "\r\n";
        out += "\r\n";
    }
    return out;
}

class FilterRun : public filtertest::FilterTest {
  protected:
    std::string Result() { return support::ReadBytes(dir_ / "TALLIMAX.TXT"); }
    std::string Backup() { return support::ReadBytes(dir_ / "TALLIMAX.BAK"); }
};

TEST_F(FilterRun, EachKindWritesItsOrderLines) {
    for (char kind : std::string("12345")) {
        filter::RunFilter(kind);
        EXPECT_EQ(Result(), ExpectedResult(kind)) << kind;
        EXPECT_FALSE(fs::exists(dir_ / "TALLIMAX.DIR")) << kind;
        EXPECT_EQ(frame::F().ErrorTrap, 0) << kind;
    }
}

TEST_F(FilterRun, ProgramDirectoryWithBlanks) {
    const fs::path program = dir_ / "MEIN KAT";
    fs::create_directories(program);
    fs::rename(dir_ / "TXT", program / "TXT");
    frame::F().ProgramDir = "C:\\MEIN KAT\\";
    filter::RunFilter('1');
    EXPECT_EQ(support::ReadBytes(program / "TALLIMAX.TXT"), ExpectedResult('1'));
    EXPECT_FALSE(fs::exists(program / "TALLIMAX.DIR"));
    EXPECT_FALSE(fs::exists(dir_ / "MEIN")) << "the listing went outside the program directory";
}

TEST_F(FilterRun, ProgramDirectoryWithCommandCharacters) {
    const std::string name = "we\"ird > x; & y";
    const fs::path program = dir_ / name;
    fs::create_directories(program);
    fs::rename(dir_ / "TXT", program / "TXT");
    frame::F().ProgramDir = "C:\\" + name + "\\";
    filter::RunFilter('1');
    EXPECT_EQ(support::ReadBytes(program / "TALLIMAX.TXT"), ExpectedResult('1'));
    EXPECT_FALSE(fs::exists(program / "TALLIMAX.DIR"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "a file was made outside the program directory";
    EXPECT_EQ(frame::F().ErrorTrap, 0);
}

// A listing that cannot be written (a program directory the filter may not write) ends the run
// with the error box naming that cause; the old result and its backup stay.
TEST_F(FilterRun, ListingThatCannotBeWrittenShowsItsCause) {
    support::WriteBytes(dir_ / "TALLIMAX.TXT", "alt\r\n");
    support::WriteBytes(dir_ / "TALLIMAX.BAK", "vorher\r\n");
    support::RecordingConsole& rec = support::InstallRecordingConsole();
    rec.Key("\x1b");
    dos::InjectWriteFaultOn("TALLIMAX.DIR", 75, 0, 2);
    filter::RunFilter('1');
    EXPECT_TRUE(rec.Showed("75")) << "no error box with the listing's error";
    EXPECT_TRUE(rec.Showed(frame::Msg(75).substr(1)));
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    EXPECT_EQ(Result(), "alt\r\n");
    EXPECT_EQ(Backup(), "vorher\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "TALLIMAX.DIR"));
}

// Description files that the listing cannot name are filtered no more than before, but a box
// names each of them before the menu comes back.
TEST_F(FilterRun, FilesTheListingCannotNameAreNamedAsSkipped) {
    support::WriteBytes(dir_ / "TXT" / "NINECHARS.TXT", "X1 Zeile\r\n");
    support::WriteBytes(dir_ / "TXT" / "A.B.TXT", "X2 Zeile\r\n");
    support::WriteBytes(dir_ / "TXT" / "disk0001.txt", "X3 Zeile\r\n");
    support::RecordingConsole& rec = support::InstallRecordingConsole();
    rec.Key("\x1b");
    filter::RunFilter('1');
    EXPECT_TRUE(rec.Showed("Übersprungen, kein DOS-Name (8.3) oder nur in Groß/klein anders:"_cp));
    EXPECT_TRUE(rec.Showed("A.B.TXT, NINECHARS.TXT, disk0001.txt (= DISK0001.TXT)"));
    EXPECT_TRUE(rec.pending().empty()) << "the box did not wait for its key";
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    EXPECT_EQ(Result(), ExpectedResult('1'));
}

TEST_F(FilterRun, ProgressLineCountsTheLines) {
    filter::RunFilter('1');
    const std::string row = screen::RowText(1);
    EXPECT_EQ(row.substr(0, 35), "FILTER AUS DATEI: \\TXT\\ARTIKEL1.TXT");
    EXPECT_NE(row.find("    3 Zeilen"), std::string::npos) << row;
    EXPECT_NE(screen::RowText(3).find("    0 Zeilen"), std::string::npos);
}

TEST_F(FilterRun, RunsRotateTheResultIntoTheBackup) {
    filter::RunFilter('1');
    filter::RunFilter('3');
    EXPECT_EQ(Backup(), ExpectedResult('1'));
    EXPECT_EQ(Result(), ExpectedResult('3'));
    filter::RunFilter('5');
    EXPECT_EQ(Backup(), ExpectedResult('3'));
    EXPECT_EQ(Result(), ExpectedResult('5'));
}

// No description file to filter (TXT\ empty, or not there at all) gives no new result: the last
// result and its backup stay, run after run, and a box says so.
TEST_F(FilterRun, NoDescriptionFileKeepsTheResultAndItsBackup) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "TXT empty" : "no TXT");
        fs::remove_all(dir_ / "TXT");
        if (folder) fs::create_directories(dir_ / "TXT");
        support::WriteBytes(dir_ / "TALLIMAX.TXT", "alt\r\n");
        support::WriteBytes(dir_ / "TALLIMAX.BAK", "vorher\r\n");
        support::RecordingConsole& rec = support::InstallRecordingConsole();
        rec.Keys("\x1b\x1b");
        filter::RunFilter('1');
        filter::RunFilter('3');
        EXPECT_TRUE(rec.pending().empty()) << "no box waited for its key";
        EXPECT_TRUE(rec.Showed("KEINE BESCHREIBUNGSDATEI IN TXT\\ GEFUNDEN."));
        EXPECT_EQ(Result(), "alt\r\n");
        EXPECT_EQ(Backup(), "vorher\r\n");
        EXPECT_FALSE(fs::exists(dir_ / "TALLIMAX.DIR"));
    }
}

TEST_F(FilterRun, UnreadableFileGoesToTheErrorBoxAndTheRunGoesOn) {
    for (int i = 0; i < 4; ++i) console_->Key("\x1b");  // closes the error boxes
    filter::FilterListing(
        "ARTIKEL1 TXT        10 01-02-95  12:00a\r\n"
        "FEHLT    TXT        10 01-02-95  12:00a\r\n"
        "..\\TXT\\D TXT\r\n"
        "DISK0001 TXT        10 01-02-95  12:00a\r\n",
        '1');
    EXPECT_EQ(Result(), ExpectedResult('1', {"ARTIKEL1.TXT", "DISK0001.TXT"}));
    EXPECT_GT(frame::F().ErrorTrap, 0);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(FilterRun, ResultThatCannotBeBackedUpIsKept) {
    std::ofstream(dir_ / "TALLIMAX.TXT", std::ios::binary) << "alt\r\n";
    fs::create_directories(dir_ / "TALLIMAX.BAK" / "DRIN");  // a backup that cannot be deleted
    for (int i = 0; i < 2; ++i) console_->Key("\x1b");
    filter::RunFilter('1');
    EXPECT_EQ(Result(), "alt\r\n");
}

// Line ends of every kind, at and across the 64-byte blocks the scan takes, against a plain
// splitter: CR LF, LF, a lone CR, CR CR LF, and a last line without its end; and long runs of
// kept CR LF lines (copied as one span) broken by other ends and by lines left out.
TEST_F(FilterRun, LinesEndAtCrLfOrCrLfInAnyBlock) {
    struct Case {
        std::vector<std::string> ends;
        int skip_every;  // every such line is not an order line
    } cases[] = {{{"\r\n", "\n", "\r", "\r\r\n", "\n\r"}, 3}, {{"\r\n", "\r\n", "\r\n", "\r\n", "\n"}, 7}};
    for (const Case& c : cases) {
        std::string text;
        std::vector<std::string> want;
        for (int n = 0; n < 300; ++n) {
            std::string line =
                (n % c.skip_every ? "A" : "x") + std::string(static_cast<std::size_t>(n % 37), 'b');
            text += line + c.ends[static_cast<std::size_t>(n) % c.ends.size()];
            if (line[0] == 'A') want.push_back(line);
        }
        text += "Z ohne Ende";
        want.push_back("Z ohne Ende");
        support::WriteBytes(dir_ / "TXT" / "ENDEN.TXT", text);
        std::string out;
        long count = 0;
        ASSERT_TRUE(filter::FilterDescription("C:\\TXT\\ENDEN.TXT", "ENDEN.TXT", '1', out, count));
        std::string expected = filter::HeadLine("ENDEN.TXT") + "\r\n\r\n";
        for (const std::string& line : want) expected += line + "\r\n";
        EXPECT_EQ(out, expected + "\r\n") << "skip every " << c.skip_every;
        EXPECT_EQ(count, static_cast<long>(want.size()));
    }
}

// A result larger than the filter's buffer goes out in several writes: one failing on the way
// drops the whole new result, and the old result and its backup stay.
TEST_F(FilterRun, FailedWriteOfALargeResultKeepsTheOldOne) {
    const std::string line = "A123 Artikel mit einer langen Beschreibung|DM 9,90\r\n";
    std::string text;
    while (text.size() < 100000) text += line;
    for (int i = 0; i < 24; ++i)
        support::WriteBytes(dir_ / "TXT" / ("GROSS" + std::to_string(10 + i) + ".TXT"), text);
    support::WriteBytes(dir_ / "TALLIMAX.TXT", "alt\r\n");
    support::WriteBytes(dir_ / "TALLIMAX.BAK", "vorher\r\n");
    for (int i = 0; i < 4; ++i) console_->Key("\x1b");
    // The new result is written under a name of its own; the failing write is its first buffer.
    dos::InjectWriteFaultOn("TALLIMAX.TXT", 61, 1000, 1);
    filter::RunFilter('1');
    EXPECT_EQ(Result(), "alt\r\n");
    EXPECT_EQ(Backup(), "vorher\r\n");
    std::set<std::string> names;  // nothing left of the new result
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"TALLIMAX.BAK", "TALLIMAX.TXT", "TXT"}));
    filter::RunFilter('1');  // without the fault the same run writes it all
    EXPECT_GT(Result().size(), 24u * 100000u);
    EXPECT_EQ(Backup(), "alt\r\n");
}

}  // namespace

namespace {

// Random description texts over an alphabet of line ends, order-line starts and marks.
std::vector<std::string> RandomTexts() {
    const std::vector<std::string> words = {"A1 ", "x ", "|DM", "|HD", "\r\n", "\n", "\r", "Z", " ", "\x1a"};
    std::uint32_t seed = 4242;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::vector<std::string> texts;
    for (int round = 0; round < 80; ++round) {
        std::string text;
        const std::size_t length = next() % 3000;
        while (text.size() < length) {
            const std::string& w = words[next() % words.size()];
            if (w != "\x1a" || next() % 10 == 0) text += w;
        }
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

// A file that arrives in pieces gives the block the whole file gives, wherever the pieces are
// cut (inside a CR LF, a mark, a line) and up to a Ctrl-Z.
TEST(OrderLineStream, PiecesGiveTheBlockOfTheWholeFile) {
    for (const std::string& text : RandomTexts())
        for (const char kind : {'1', '3', '4'})
            for (const std::size_t piece : {1, 2, 5, 64, 100000}) {
                std::string whole, pieces;
                long whole_count = 0;
                filter::FilterText(text, "F.TXT", kind, whole, whole_count);
                filter::OrderLineStream stream("F.TXT", kind, pieces);
                for (std::size_t at = 0; at < text.size(); at += piece)
                    if (!stream.Take(std::string_view(text).substr(at, piece))) break;
                stream.Finish();
                ASSERT_EQ(pieces, whole) << "kind " << kind << ", piece " << piece;
                EXPECT_EQ(stream.count, whole_count);
            }
}

// A Ctrl-Z ends the description file: the lines after it, and the byte itself, are not in the
// result, in a short file and in one long enough to be read in pieces (where a line of 3 MB
// of zeros, no order line, takes no memory).
TEST_F(FilterRun, CtrlZEndsTheFileShortOrLong) {
    fs::remove_all(dir_ / "TXT");
    fs::create_directories(dir_ / "TXT");
    std::string lines;
    for (int i = 0; i < 7000; ++i) lines += "A" + std::to_string(i) + " Zeile|DM 1,00\r\n";
    const std::string tail = "Z002 last\x1aZ003 danach\r\n";
    support::WriteBytes(dir_ / "TXT" / "KURZ.TXT", "Z001 erste\r\n" + tail);
    support::WriteBytes(dir_ / "TXT" / "LANG.TXT",
                        lines + std::string(3 << 20, '\0') + "\r\n" + lines + tail);
    filter::RunFilter('3');
    const std::string head = "\r\n\r\n";
    EXPECT_EQ(Result(), filter::HeadLine("KURZ.TXT") + head + "\r\n" + filter::HeadLine("LANG.TXT") + head +
                            lines + lines + "\r\n");
    filter::RunFilter('1');
    EXPECT_EQ(Result(), filter::HeadLine("KURZ.TXT") + head + "Z001 erste\r\nZ002 last\r\n\r\n" +
                            filter::HeadLine("LANG.TXT") + head + lines + lines + "Z002 last\r\n\r\n");
}
