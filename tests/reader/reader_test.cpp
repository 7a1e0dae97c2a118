// The text-file reader on the headless console: the page and its colours, every paging key,
// Tab to headings, mouse clicks and the wheel, catalog records, and a file that is missing.
// The Return hook takes a snapshot of the position, so each case ends with Return and Escape.
#include "formats/catalog_record.h"
#include "frame/keys.h"
#include "platform/cp437.h"
#include "reader/reader_fixture.h"
#include "screenkit/keys.h"

namespace readertest {
namespace {

namespace key = kit::key;

// Runs frame::ReadTextFile on scratch files and checks the page it draws and the position it
// keeps. Keys and clicks are queued before the call, and the last of them has to leave the reader
// so that the call returns. What happens in between is seen in two ways: con_->shots holds the
// screens at the keys handed out, and TakeSnapshot, installed as ReaderHook2, appends the position
// to g_snapshots on Return. SetUp and Run empty that shared list.
struct Snapshot {
    int current, top, cursor_row;
    std::string counter;  // row 1, columns 64-79
};
std::vector<Snapshot> g_snapshots;

// Reads the position while the reader is still open, because its lines are gone once ReadTextFile
// has returned. Offset 63 counts from 0, so the 16 characters from there are columns 64 to 79.
void TakeSnapshot() {
    const auto& r = frame::Reader();
    g_snapshots.push_back({r.CurrentLine, r.TopLine, r.CursorRow, screen::RowText(1).substr(63, 16)});
}

class ReadTextFile : public ReaderFixture {
  protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        g_snapshots.clear();
        frame::F().ReaderHook2 = &TakeSnapshot;
    }
    // Reads the file with keys, then Return (snapshot) and Escape; returns the snapshot.
    Snapshot Run(const std::string& file, const std::vector<std::string>& keys) {
        // The table tests call Run many times in one test, and each call expects exactly one
        // snapshot, so the keys passed in must hold no Return of their own.
        g_snapshots.clear();
        for (const auto& k : keys) con_->Key(k);
        con_->Key(key::kReturn);
        con_->Key(key::kEsc);
        frame::ReadTextFile(Path(file), "TEST");
        // A fatal ASSERT cannot be used in a function that returns a value. A missing snapshot is
        // reported here, and the next line then returns zeros instead of calling back() on an
        // empty vector.
        EXPECT_EQ(g_snapshots.size(), 1u);
        return g_snapshots.empty() ? Snapshot{} : g_snapshots.back();
    }
};

TEST_F(ReadTextFile, PageCounterAndKeyBar) {
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "@T@ITEL");
    ASSERT_FALSE(con_->shots.empty());
    const screen::Screen& s = con_->shots.front();  // the screen while the reader waits
    EXPECT_EQ(RowOf(s, 1).substr(1, 6), "TITEL ");  // " " + title, the blank under the close button
    EXPECT_EQ(s.At(1, 1).ch, 10);                   // close button
    EXPECT_EQ(s.At(1, 1).attr, 0xF1);
    EXPECT_EQ(RowOf(s, 1).substr(63, 16), " Satz: 0001/0100");
    EXPECT_EQ(s.At(1, 64).attr, 0x1C);
    EXPECT_EQ(RowOf(s, 2).substr(0, 8), "Zeile 1 ");
    EXPECT_EQ(s.At(2, 1).attr, 0x50);  // cursor line
    EXPECT_EQ(s.At(2, 80).attr, 0x50);
    EXPECT_EQ(s.At(3, 1).attr, 0x30);                   // ordinary line
    EXPECT_EQ(RowOf(s, 24).substr(0, 9), "Zeile 23 ");  // 23 lines on 25 rows
    EXPECT_NE(RowOf(s, 25).find("[F1]INFO [F4]DRUCK [F5]WORTE [F6]SUCHE"), std::string::npos);
    EXPECT_EQ(s.At(25, 3).attr, 0x78);  // "["
    EXPECT_EQ(s.At(25, 4).attr, 0x7F);  // "F" of F1, the hot key
    // Escape gives the screen back as it was.
    EXPECT_EQ(screen::RowText(2), std::string(80, ' '));
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    EXPECT_TRUE(frame::Reader().Lines.empty());
}

TEST_F(ReadTextFile, MonochromeColours) {
    Write("SPIELE.TXT", "Spiel eins\r\nSpiel zwei\r\n");
    frame::F().MonoDisplay = 1;
    // Words set before the call are highlighted without a trip through the word box. SPIEL covers
    // columns 1 to 5 of both lines, so column 7 shows the colour beside a hit.
    frame::Reader().SearchWords = {"SPIEL", "", ""};
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("SPIELE.TXT"), "TEST");
    const screen::Screen& s = con_->shots.front();
    EXPECT_EQ(s.At(2, 1).attr, 0x78);  // hit on the cursor line
    EXPECT_EQ(s.At(2, 7).attr, 0x70);
    EXPECT_EQ(s.At(3, 1).attr, 0x0F);  // hit on an ordinary line
    EXPECT_EQ(s.At(3, 7).attr, 0x07);
    EXPECT_EQ(s.At(1, 64).attr, 0x78);
}

TEST_F(ReadTextFile, PagingKeys) {
    Write("HUNDERT.TXT", NumberedLines(100));
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        int current, top, cursor_row;
    };
    const Case cases[] = {
        {"start", {}, 1, 1, 2},
        {"PgDn moves by 22 lines", {key::kPgDn}, 23, 23, 2},
        {"last PgDn ends the page with the last line",
         {key::kPgDn, key::kPgDn, key::kPgDn, key::kPgDn},
         78,
         78,
         2},
        {"PgDn on the last page does nothing", {key::kCtrlPgDn, key::kPgDn}, 100, 78, 24},
        {"Ctrl-PgDn", {key::kCtrlPgDn}, 100, 78, 24},
        {"Ctrl-PgUp", {key::kCtrlPgDn, key::kCtrlPgUp}, 1, 1, 2},
        {"Up on line 1 does nothing", {key::kUp}, 1, 1, 2},
        {"End", {key::kEnd}, 23, 1, 24},
        {"Down on the last row scrolls", {key::kEnd, key::kDown}, 24, 2, 24},
        {"Home", {key::kDown, key::kDown, key::kDown, key::kHome}, 1, 1, 2},
        {"Up on the first row scrolls", {key::kPgDn, key::kUp}, 22, 22, 2},
        {"PgUp stops at line 1", {key::kPgDn, key::kDown, key::kUp, key::kUp, key::kPgUp}, 1, 1, 2},
        {"PgUp keeps the cursor row", {key::kPgDn, key::kPgDn, key::kDown, key::kPgUp}, 24, 23, 3},
        {"Down on the last line does nothing", {key::kCtrlPgDn, key::kDown}, 100, 78, 24},
        {"Tab without any heading", {key::kDown, key::kTab, key::kShiftTab}, 2, 1, 3},
    };
    for (const auto& c : cases) {
        Snapshot s = Run("HUNDERT.TXT", c.keys);
        EXPECT_EQ(s.current, c.current) << c.name;
        EXPECT_EQ(s.top, c.top) << c.name;
        EXPECT_EQ(s.cursor_row, c.cursor_row) << c.name;
        EXPECT_EQ(s.counter, " Satz: " + frame::ZeroPad(c.current, 4) + "/0100") << c.name;
    }
}

TEST_F(ReadTextFile, ShortFile) {
    Write("KURZ.TXT", NumberedLines(5));
    struct Case {
        std::vector<std::string> keys;
        int current, top;
    };
    const Case cases[] = {
        {{key::kCtrlPgDn}, 5, 1}, {{key::kEnd}, 5, 1}, {{key::kEnd, key::kDown}, 5, 1}, {{key::kPgDn}, 1, 1}};
    for (const auto& c : cases) {
        Snapshot s = Run("KURZ.TXT", c.keys);
        EXPECT_EQ(s.current, c.current);
        EXPECT_EQ(s.top, c.top);
        EXPECT_EQ(s.cursor_row, 2 + c.current - c.top);
    }
}

TEST_F(ReadTextFile, TabToHeadings) {
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += (i == 10 || i == 40 ? "⌐Kapitel "_cp : "Text "_cp) + std::to_string(i) + "\r\n";
    Write("KAPITEL.TXT", text);
    EXPECT_EQ(Run("KAPITEL.TXT", {key::kTab}).current, 10);
    EXPECT_EQ(Run("KAPITEL.TXT", {key::kTab}).top, 10);
    EXPECT_EQ(Run("KAPITEL.TXT", {key::kTab, key::kTab}).current, 40);
    EXPECT_EQ(Run("KAPITEL.TXT", {key::kTab, key::kTab, key::kTab}).current, 40);
    EXPECT_EQ(Run("KAPITEL.TXT", {key::kCtrlPgDn, key::kShiftTab}).current, 40);
    Snapshot back = Run("KAPITEL.TXT", {key::kCtrlPgDn, key::kShiftTab, key::kShiftTab});
    EXPECT_EQ(back.current, 10);
    EXPECT_EQ(back.cursor_row, 2);
}

TEST_F(ReadTextFile, MouseClicksAndWheel) {
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Click(10, 5);    // moves the cursor to row 10: line 9
    con_->Click(10, 30);   // the cursor's row again: Return
    con_->Click(3, 1, 5);  // wheel down: one line
    con_->Key(key::kReturn);
    con_->Click(1, 1);  // close button
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    ASSERT_EQ(g_snapshots.size(), 2u);
    EXPECT_EQ(g_snapshots[0].current, 9);
    EXPECT_EQ(g_snapshots[0].cursor_row, 10);
    EXPECT_EQ(g_snapshots[1].current, 10);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(ReadTextFile, KeyBarButtons) {
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    const std::string bar = RowOf(con_->shots.front(), 25);
    std::size_t pgdn = bar.find("[\x1f]");
    ASSERT_NE(pgdn, std::string::npos);
    con_->shots.clear();
    // find counts from 0 and columns from 1, so pgdn + 1 is the bracket and pgdn + 2 the sign
    // inside it.
    con_->Click(25, static_cast<int>(pgdn) + 2);  // the PgDn button
    con_->Key(key::kReturn);
    con_->Click(25, static_cast<int>(bar.find("[ESC]")) + 3);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    ASSERT_EQ(g_snapshots.size(), 1u);
    EXPECT_EQ(g_snapshots[0].current, 23);
}

TEST_F(ReadTextFile, CatalogRecordsExpandedWithMarksAsBlanks) {
    std::string line1 = "Disk 0001 " + std::string(20, '=') + " ⌐Spiele¬ | Ende"_cp;
    std::string line2 = "zweite Zeile";
    formats::PackLine(line1);
    formats::PackLine(line2);
    Write("DISK0001.KAT", line1 + "\xff" + line2 + "\xff");
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("DISK0001.KAT"), "KATALOG");
    const screen::Screen& s = con_->shots.front();
    // Marks become blanks and are not taken out, so the text after them keeps its column: a blank
    // and the opening mark give two blanks, and the closing mark, blank, bar and blank give four.
    EXPECT_EQ(RowOf(s, 2).substr(0, 46), "Disk 0001 " + std::string(20, '=') + "  Spiele    Ende");
    EXPECT_EQ(RowOf(s, 3).substr(0, 13), "zweite Zeile ");
    EXPECT_EQ(RowOf(s, 1).substr(63, 16), " Satz: 0001/0002");
}

// A file asked for that is missing or holds nothing is named in a box that says so; the box
// takes the Escape, and the screen under it comes back.
TEST_F(ReadTextFile, MissingOrEmptyFileSaysSoInABox) {
    Write("LEER.TXT", "");
    // Byte 0x1A ends a text file under DOS, so the words after it do not count and the file is as
    // empty as LEER.TXT.
    Write("ZUENDE.TXT", std::string(1, '\x1a') + "nach dem Dateiende\r\n");
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {{"FEHLT.TXT", "DATEI NICHT GEFUNDEN"},
                          {"LEER.TXT", "DIE DATEI IST LEER"},
                          {"ZUENDE.TXT", "DIE DATEI IST LEER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        con_->shots.clear();
        con_->Key(key::kEsc);
        frame::ReadTextFile(Path(c.name), "TEST");
        EXPECT_TRUE(con_->pending().empty());
        // One screen means that one key was waited for, the one that closes the box; no reader
        // page opened behind it to ask for a second.
        ASSERT_EQ(con_->shots.size(), 1u);
        EXPECT_TRUE(support::FindRow(con_->shots[0], c.name));
        EXPECT_TRUE(support::FindRow(con_->shots[0], c.says));
        EXPECT_FALSE(support::FindRow(con_->shots[0], "Satz:"));
        EXPECT_EQ(frame::F().ErrorTrap, 0);
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
        EXPECT_EQ(screen::RowText(12), std::string(80, ' '));
    }
}

// The programs' own CR LF files, whatever their extension, and files written on Linux show as
// text lines.
TEST_F(ReadTextFile, OwnTablesAndLinuxFilesShowAsLines) {
    Write("RIGON.TAB", " (\xfa\xfa[.TXT]\xfa\xfaL\x84nge)\r\n" + std::string(79, '\xcd') + "\r\n");
    // The last line has no line end and still counts as the third, while the closing CR LF of the
    // table does not open another line.
    Write("LINUX.TXT", "eins\nzwei\ndrei");
    for (const char* name : {"RIGON.TAB", "LINUX.TXT"}) {
        SCOPED_TRACE(name);
        con_->shots.clear();
        con_->Key(key::kEsc);
        frame::ReadTextFile(Path(name), "TEST");
        ASSERT_EQ(con_->shots.size(), 1u);
        const screen::Screen& s = con_->shots[0];
        const bool table = std::string(name) == "RIGON.TAB";
        EXPECT_EQ(RowOf(s, 1).substr(63, 16), table ? " Satz: 0001/0002" : " Satz: 0001/0003");
        EXPECT_EQ(RowOf(s, 3).substr(0, 4), table ? std::string(4, '\xcd') : "zwei");
        EXPECT_EQ(RowOf(s, 2).find_first_of("\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace readertest
