// Word search: the hit spans of a line, the jump to the next hit and back to line 1, the
// search-word box with its help, and the highlighting on the page.
#include "frame/search.h"

#include "platform/cp437.h"
#include "reader/reader_fixture.h"
#include "screenkit/keys.h"

namespace readertest {
namespace {

namespace key = kit::key;
using Words = std::array<std::string, 3>;

// Checks the word search at three depths: HitSpans as a plain function, SearchNext on reader state
// filled in by hand, and the F5 and F6 keys in an open reader. The last two share
// frame::Reader().SearchWords, which the word box fills and which both the jump and the
// highlighting read. Words are held in capitals; lines are compared in capitals but shown as they
// are.
TEST(HitSpans, EveryOccurrenceOfEveryWord) {
    struct Case {
        std::string text;
        Words words;
        std::vector<std::pair<int, int>> expected;
    };
    // A span is a start counted from 0 and a length. Spans come word by word and not from left to
    // right, so in the third case DISK at 11 stands before SPIEL at 0. An empty word yields no
    // span.
    const Case cases[] = {
        {"DISK 1 UND DISK 2", {"DISK", "", ""}, {{0, 4}, {11, 4}}},
        {"AAAA", {"AA", "", ""}, {{0, 2}, {1, 2}, {2, 2}}},  // each search one position on
        {"SPIELE UND DISKS", {"DISK", "", "SPIEL"}, {{11, 4}, {0, 5}}},
        {"NICHTS", {"DISK", "", ""}, {}},
        {"ALLES", {"", "", ""}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::HitSpans(c.text, c.words), c.expected) << c.text;
}

class SearchNext : public ReaderFixture {
  protected:
    // Fills the reader state without a file, with the cursor line at the top of the page; row 2 is
    // the first text row, so the three position fields agree.
    void Lines(std::vector<std::string> lines, int current) {
        auto& r = frame::Reader();
        r.Lines = std::move(lines);
        r.TotalLines = static_cast<int>(r.Lines.size());
        r.CurrentLine = r.TopLine = current;
        r.CursorRow = 2;
    }
};

TEST_F(SearchNext, HitsAndTheWayBackToLineOne) {
    const std::vector<std::string> text = {
        "Titel", "DISK 0001", "nichts", "ein kleines spiel", "Ende", "würfelpoker für Fußballfans"_cp};
    struct Case {
        const char* name;
        Words words;
        int from, expected;
    };
    const Case cases[] = {
        {"line compared in capitals", {"DISK", "", "SPIEL"}, 2, 4},
        {"hit right after the cursor", {"DISK", "", "SPIEL"}, 1, 2},
        {"small letters in the word never match", {"spiel", "", ""}, 1, 1},
        {"on the last line back to line 1", {"DISK", "", ""}, 5, 1},
        {"no hit after the cursor", {"TITEL", "", ""}, 1, 1},
        {"small umlauts in the line compared in capitals", {"", "WÜRFELPOKER FÜR"_cp, ""}, 1, 6},
        {"sharp s stays as it is", {"FUßBALL"_cp, "", ""}, 2, 6},
    };
    for (const auto& c : cases) {
        Lines(text, c.from);
        frame::Reader().SearchWords = c.words;
        frame::SearchNext();
        EXPECT_EQ(frame::Reader().CurrentLine, c.expected) << c.name;
        EXPECT_EQ(frame::Reader().TopLine, c.expected) << c.name;
        EXPECT_EQ(frame::Reader().CursorRow, 2) << c.name;
        EXPECT_EQ(frame::Boxes().BoxLevel, 0) << c.name;
    }
}

TEST_F(SearchNext, WithoutWordsQueuesTheWordBox) {
    Lines({"a", "b"}, 1);
    frame::SearchNext();
    EXPECT_EQ(kit::State().keys.size(), 1u);
    EXPECT_EQ(kit::State().keys.front(), key::kF5);
    EXPECT_EQ(frame::Reader().CurrentLine, 1);
    // The flush takes out the F5 of the first call. With Escape as the last key the second call
    // queues nothing, so a word box left without words does not come back by itself.
    kit::KeyFlush();
    frame::F().LastKey = key::kEsc;
    frame::SearchNext();
    EXPECT_TRUE(kit::State().keys.empty());
}

class SearchInReader : public ReaderFixture {};

TEST_F(SearchInReader, WordsFromTheBoxAndHighlighting) {
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kF5);
    con_->Keys("zeile 50");  // the field takes capitals
    con_->Key(key::kReturn);
    con_->Key(key::kF6);
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    EXPECT_EQ(frame::Reader().SearchWords[0], "ZEILE 50");
    EXPECT_EQ(frame::Reader().SearchWords[1], "");
    // The screen as the reader waited after F5: the box and its text.
    bool box_seen = false;
    for (const auto& s : con_->shots)
        for (int row = 1; row <= 25; ++row)
            if (RowOf(s, row).find("SUCHWORTE EINGEBEN") != std::string::npos) box_seen = true;
    EXPECT_TRUE(box_seen);
    const screen::Screen& page = con_->shots.back();  // at Escape, after F6
    EXPECT_EQ(RowOf(page, 1).substr(63, 16), " Satz: 0050/0100");
    EXPECT_EQ(RowOf(page, 2).substr(0, 9), "Zeile 50 ");
    EXPECT_EQ(page.At(2, 1).attr, 0x5F);  // hit on the cursor line
    EXPECT_EQ(page.At(2, 8).attr, 0x5F);
    EXPECT_EQ(page.At(2, 9).attr, 0x50);
}

TEST_F(SearchInReader, HighlightOnOrdinaryLines) {
    Write("SPIELE.TXT", "Spiele\r\nDisk mit Spielen und Spiel\r\n");
    frame::Reader().SearchWords = {"SPIEL", "", ""};
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("SPIELE.TXT"), "TEST");
    const screen::Screen& s = con_->shots.front();
    std::string attrs;
    // The second line is read because the first has the cursor line's colours. Spielen starts at
    // column 10 and Spiel at column 22; five columns are marked in both, the length of the search
    // word.
    for (int col = 1; col <= 28; ++col) attrs += s.At(3, col).attr == 0x3F ? 'H' : '.';
    EXPECT_EQ(attrs, ".........HHHHH.......HHHHH..");
}

TEST_F(SearchInReader, F6WithoutWordsOpensTheWordBox) {
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kF6);
    con_->Key(key::kEsc);  // leaves the word box
    con_->Key(key::kEsc);  // leaves the reader
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    ASSERT_GE(con_->shots.size(), 2u);
    // shots[0] is the page when F6 was handed out, shots[1] the box waiting for the first Escape.
    const screen::Screen& box = con_->shots[1];
    bool seen = false;
    for (int row = 1; row <= 25; ++row)
        seen |= RowOf(box, row).find("SUCHWORTE EINGEBEN") != std::string::npos;
    EXPECT_TRUE(seen);
    EXPECT_EQ(frame::Reader().SearchWords, (Words{"", "", ""}));
}

TEST_F(SearchInReader, F1InTheWordBoxShowsTheInputHelp) {
    Write("KATALOG.HIL", "⌐EINGABE¬\r\nHilfe zu Eingaben\r\n"_cp);
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kF5);
    con_->Key(key::kF1);
    con_->Key(key::kEsc);  // closes the help, back in the word box
    con_->Keys("disk");
    con_->Key(key::kReturn);
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    bool help_seen = false;
    for (const auto& s : con_->shots) help_seen |= RowOf(s, 3).find("Hilfe zu Eingaben") != std::string::npos;
    EXPECT_TRUE(help_seen);
    // The word typed after the help arrived in the box, so the Escape before it closed the help
    // alone.
    EXPECT_EQ(frame::Reader().SearchWords[0], "DISK");
}

}  // namespace
}  // namespace readertest
