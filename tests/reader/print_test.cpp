// Printing a line list to a file printer: the question, 80-column lines, form feeds on single
// sheets and at the end, the hand-fed sheet box, out of paper with a retry of the same line,
// other printer errors through the error box, and /D.
#include "formats/catalog_record.h"
#include "frame/keys.h"
#include "platform/cp437.h"
#include "platform/dos/printer.h"
#include "platform/dos/testing/faults.h"
#include "reader/reader_fixture.h"

namespace readertest {
namespace {

namespace key = kit::key;

class PrintLines : public ReaderFixture {
  protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        dos::MapPrinter(1, (dir_ / "LPT1.PRN").string());
    }
    std::vector<std::string> Numbered(int count) {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) lines.push_back("Zeile " + std::to_string(i));
        return lines;
    }
    // Positions (line numbers) after which a form feed was printed.
    std::vector<int> FormFeedsAfter(const std::string& out) {
        std::vector<int> after;
        int line = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] == '\n') ++line;
            if (out[i] == '\f') after.push_back(line);
        }
        return after;
    }
    std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' ') + "\r\n"; }
};

TEST_F(PrintLines, FormFeedsPerPaperFeed) {
    struct Case {
        const char* feed;
        std::vector<int> feeds;
    };
    const Case cases[] = {{"", {150}}, {"1", {150}}, {"2", {65, 130, 150}}};
    for (const auto& c : cases) {
        std::filesystem::remove(dir_ / "LPT1.PRN");
        frame::Printer().PaperFeed = c.feed;
        con_->Keys("j");
        frame::PrintLines(Numbered(150), 1, 150, true);
        const std::string out = Read("LPT1.PRN");
        EXPECT_EQ(FormFeedsAfter(out), c.feeds) << "feed " << c.feed;
        EXPECT_EQ(out.size(), 150u * 82 + c.feeds.size()) << "feed " << c.feed;
        EXPECT_EQ(out.substr(0, 82), Padded("Zeile 1"));
        EXPECT_EQ(out.back(), '\f');
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

TEST_F(PrintLines, LinesCutOrPaddedToEightyColumns) {
    con_->Keys("J");
    frame::PrintLines({std::string(100, 'x'), "kurz", ""}, 1, 3, false);
    EXPECT_EQ(Read("LPT1.PRN"), Padded(std::string(80, 'x')) + Padded("kurz") + Padded(""));
}

TEST_F(PrintLines, RecordsAreExpandedWithMarksAsBlanks) {
    std::string record = "⌐Kopf¬|"_cp + std::string(10, '-');
    formats::PackLine(record);
    con_->Keys("j");
    frame::PrintLines({record}, 1, 1, false, frame::kRecords);
    EXPECT_EQ(Read("LPT1.PRN"), Padded(" Kopf  " + std::string(10, '-')));
}

TEST_F(PrintLines, TextLinesGetTheirMarksBlankedToo) {
    con_->Keys("j");
    frame::PrintLines({"⌐Spiele¬ | Seite 2"_cp}, 1, 1, false, frame::kTextLines);
    EXPECT_EQ(Read("LPT1.PRN"), Padded(" Spiele    Seite 2"));
}

TEST_F(PrintLines, QuestionAnsweredNoOrPrintingSwitchedOff) {
    // /D counts as a switch of its own only: another argument beginning with /D leaves
    // printing on.
    for (const char* command_line : {"/", "/DEMO.TXT/"}) {
        con_->shots.clear();
        frame::F().CommandLine = command_line;
        con_->Keys("n");
        frame::PrintLines(Numbered(3), 1, 3, true);
        EXPECT_FALSE(std::filesystem::exists(dir_ / "LPT1.PRN"));
        const screen::Screen& question = con_->shots.at(0);
        bool asked = false;
        for (int row = 1; row <= 25; ++row)
            asked |= RowOf(question, row).find("WIRKLICH 3 ZEILEN AUSGEBEN ?") != std::string::npos;
        EXPECT_TRUE(asked) << command_line;
    }

    con_->shots.clear();
    frame::F().CommandLine = "/D/";
    con_->Key(key::kEsc);
    frame::PrintLines(Numbered(3), 1, 3, true);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "LPT1.PRN"));
    bool off = false;
    for (int row = 1; row <= 25; ++row)
        off |= RowOf(con_->shots.at(0), row).find("DIE AUSGABE IST AUSGESCHALTET") != std::string::npos;
    EXPECT_TRUE(off);
}

TEST_F(PrintLines, HandFedSheetsAskForEachNewSheet) {
    frame::Printer().PaperFeed = "3";
    con_->Keys("j");
    con_->Key(key::kEsc);  // sheet 2 ready
    con_->Key(key::kEsc);  // sheet 3 ready
    frame::PrintLines(Numbered(150), 1, 150, true);
    EXPECT_TRUE(con_->pending().empty());
    EXPECT_EQ(FormFeedsAfter(Read("LPT1.PRN")), (std::vector<int>{65, 130, 150}));
    int asked = 0;
    for (const auto& s : con_->shots)
        for (int row = 1; row <= 25; ++row)
            asked += RowOf(s, row).find("WENN NEUES BLATT BEREIT") != std::string::npos;
    EXPECT_EQ(asked, 2);
}

TEST_F(PrintLines, OutOfPaperThenReturnSendsTheSameLineAgain) {
    con_->Keys("j");
    con_->Key(key::kReturn);  // new paper is in
    // The printer takes line 1, then reports out of paper once on line 2.
    struct Once {
        static void Arm() { dos::InjectWriteFault(27, 0, 1); }
    };
    frame::F().ReaderHook1 = nullptr;
    std::vector<std::string> lines = Numbered(3);
    // Line 1 goes out before the fault is armed: print it on its own first.
    frame::PrintLines(lines, 1, 1, false);
    con_->Keys("j");
    con_->Key(key::kReturn);
    Once::Arm();
    frame::PrintLines(lines, 2, 3, true);
    EXPECT_EQ(Read("LPT1.PRN"), Padded("Zeile 1") + Padded("Zeile 2") + Padded("Zeile 3") + "\f");
    bool asked = false;
    for (const auto& s : con_->shots)
        for (int row = 1; row <= 25; ++row)
            asked |= RowOf(s, row).find("BITTE NEUES PAPIER EINLEGEN") != std::string::npos;
    EXPECT_TRUE(asked);
    EXPECT_EQ(frame::F().ErrorTrap, 0);
}

TEST_F(PrintLines, OutOfPaperPartWayThroughALineSendsOnlyTheRestAfterNewPaper) {
    // The printer takes part of line 1 (up to all but its last byte), then runs out of paper.
    for (long long taken : {1LL, 30LL, 81LL}) {
        SCOPED_TRACE(taken);
        std::filesystem::remove(dir_ / "LPT1.PRN");
        con_->Keys("j");
        con_->Key(key::kReturn);  // new paper is in
        dos::InjectWriteFault(27, taken, 1);
        frame::PrintLines(Numbered(2), 1, 2, false);
        EXPECT_EQ(Read("LPT1.PRN"), Padded("Zeile 1") + Padded("Zeile 2"));
        EXPECT_TRUE(con_->pending().empty());
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

// A console whose looks at the keys without waiting (the printer's while it is busy) see an
// Escape that is next in the queue when esc_looks is set, and nothing else; the key waits of
// boxes get the queued keys as usual.
class LookingConsole : public RecordingConsole {
  public:
    using RecordingConsole::RecordingConsole;
    console::Event Next(int timeout_ms) override {
        const bool esc_next = !pending().empty() && pending().front().key == key::kEsc;
        if (timeout_ms == 0 && !(esc_looks && esc_next)) {
            if (!pending().empty()) shots.push_back(screen::Current());
            return console::Event{};
        }
        return RecordingConsole::Next(timeout_ms);
    }
    bool esc_looks = false;
};

TEST_F(PrintLines, AStuckPrinterCommandEndsWithTheTimeOutBox) {
    // A command that reads nothing: a few lines fit into its pipe and it never ends; many lines
    // fill the pipe. Either way the printer counts as not ready once the time-out has passed.
    for (int count : {3, 2000}) {
        SCOPED_TRACE(count);
        auto& con = support::InstallConsole<LookingConsole>();
        con.keys_only = true;
        dos::MapPrinter(1, "|sleep 20");
        dos::SetPrinterTimeout(200);
        con.Keys("j");
        con.Key(key::kEsc);  // closes the error box
        frame::PrintLines(Numbered(count), 1, count, true);
        EXPECT_TRUE(con.pending().empty());
        EXPECT_TRUE(con.Showed("« DIE AUSGABE LÄUFT »"_cp));
        EXPECT_TRUE(con.Showed("DEVICE-ZEITSPANNE"));
        EXPECT_EQ(frame::F().ErrorTrap, 24);
        frame::F().ErrorTrap = 0;
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

TEST_F(PrintLines, EscapeWhileThePrinterIsBusyAsksWhetherToStop) {
    auto& con = support::InstallConsole<LookingConsole>();
    con.keys_only = true;
    dos::MapPrinter(1, "|sleep 20");
    dos::SetPrinterTimeout(60000);
    con.Keys("j");
    con.Key(key::kEsc);  // while the command takes nothing
    con.Keys("j");       // yes, stop
    con.esc_looks = true;
    frame::PrintLines(Numbered(2000), 1, 2000, true);
    EXPECT_TRUE(con.pending().empty());
    EXPECT_TRUE(con.Showed("AUSGABE ABBRECHEN ?"));
    EXPECT_FALSE(con.Showed("FEHLER-NUMMER"));
    EXPECT_EQ(frame::F().ErrorTrap, 0);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(PrintLines, AQuitKeyInTheStopQuestionLeavesNoPortOpen) {
    auto& con = support::InstallConsole<LookingConsole>();
    dos::MapPrinter(1, "|sleep 20");
    con.Keys("j");
    con.Key(key::kEsc);
    con.Key(key::kCtrlBreak);  // in the stop question
    con.esc_looks = true;
    EXPECT_THROW(frame::PrintLines(Numbered(2000), 1, 2000, true), frame::ProgramExit);
    frame::F().ErrorTrap = -1;
    EXPECT_FALSE(dos::PrinterWrite("x"));
    EXPECT_EQ(frame::F().ErrorTrap, 52);  // no port open
    frame::F().ErrorTrap = 0;
}

TEST_F(PrintLines, OutOfPaperThenEscapeStopsWithoutMessage) {
    con_->Keys("j");
    con_->Key(key::kEsc);
    dos::InjectWriteFault(27, 0, 1);
    frame::PrintLines(Numbered(3), 1, 3, true);
    EXPECT_EQ(Read("LPT1.PRN"), "");
    EXPECT_TRUE(con_->pending().empty());  // no error box waited for a key
    EXPECT_EQ(frame::F().ErrorTrap, 0);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(PrintLines, OtherErrorsShowTheErrorBoxAndStop) {
    con_->Keys("j");
    con_->Key(key::kEsc);  // closes the error box
    dos::InjectWriteFault(24, 0, 1);
    frame::PrintLines(Numbered(3), 1, 3, true);
    EXPECT_EQ(Read("LPT1.PRN"), "");
    bool shown = false;
    for (const auto& s : con_->shots)
        for (int row = 1; row <= 25; ++row) shown |= RowOf(s, row).find(" 24") != std::string::npos;
    EXPECT_TRUE(shown);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

TEST_F(PrintLines, PortFromTheSettings) {
    struct Case {
        const char* interface;
        int port;
    };
    const Case cases[] = {{"", 1}, {"0", 1}, {"1", 1}, {"2", 2}, {"3", 3}};
    for (const auto& c : cases) {
        frame::Printer().Interface = c.interface;
        EXPECT_EQ(frame::PrinterPort(), c.port) << c.interface;
    }
    frame::Printer().PaperFeed = "";
    EXPECT_EQ(frame::PageLength(), 72);
    frame::Printer().PaperFeed = "2";
    EXPECT_EQ(frame::PageLength(), 65);
}

}  // namespace
}  // namespace readertest
