// The help viewer: the section by its exact header, 20 lines at most, the stand-in letters for
// the control-character glyphs, the help file of the language, and the reader's counters.
#include "frame/help.h"

#include "platform/cp437.h"
#include "reader/reader_fixture.h"
#include "screenkit/keys.h"

namespace readertest {
namespace {

namespace key = kit::key;

std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_string(i));
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return text;
}

TEST(HelpSection, ExactHeaderAndAtMostTwentyLines) {
    std::vector<std::string> file = {"Vorspann", "⌐LANG¬"_cp};
    for (auto& l : Numbered("lang ", 30)) file.push_back(l);
    file.push_back("⌐KURZ¬"_cp);
    file.push_back("eins");
    file.push_back("⌐LEER¬"_cp);
    file.push_back("⌐NÄCHSTES¬"_cp);
    file.push_back("⌐BLANK¬ "_cp);
    file.push_back("gilt nicht");
    file.push_back("⌐klein¬"_cp);
    file.push_back("gilt nicht");
    struct Case {
        const char* topic;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"LANG", Numbered("lang ", 20)},
        {"KURZ", {"eins"}},
        {"LEER", {}},
        {"BLANK", {}},  // header with a trailing blank does not match
        {"KLEIN", {}},  // header in small letters does not match
        {"FEHLT", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(frame::HelpSection(file, c.topic), c.expected) << c.topic;
}

TEST(HelpGlyphs, StandInLetters) {
    const std::string letters = "ÇéâàåçêëèïîìÅÉæÆôòûùÿ¢£¥₧ƒáíóúñÑª¿"_cp;
    ASSERT_EQ(letters.size(), 34u);
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += static_cast<char>(i);
    expected += "\"\x7f";
    EXPECT_EQ(frame::HelpGlyphs(letters), expected);
    const std::string german = "äöüÄÖÜß @x@ ⌐"_cp;
    EXPECT_EQ(frame::HelpGlyphs(german), german);
}

class ShowHelp : public ReaderFixture {
  protected:
    // The screen while the help box waited for Escape.
    const screen::Screen& Shown() { return con_->shots.at(0); }
};

TEST_F(ShowHelp, BoxWithTitleAndLines) {
    std::vector<std::string> file = {"⌐TEXTLESER¬"_cp, "@F1@ Hilfe ₧ƒ"_cp};
    for (auto& l : Numbered("Zeile ", 29)) file.push_back(l);
    Write("KATALOG.HIL", Join(file));
    con_->Key("x");  // refused: only Escape closes the box
    con_->Key(key::kEsc);
    frame::ShowHelp("TEXTLESER.HIL");
    const screen::Screen& s = Shown();
    EXPECT_EQ(RowOf(s, 2).substr(4, 72), " TEXTLESER" + std::string(62, ' '));
    EXPECT_EQ(s.At(2, 5).attr, 0xE0);
    EXPECT_EQ(RowOf(s, 3).substr(4, 12), " F1 Hilfe \x18\x19");
    EXPECT_EQ(s.At(3, 6).attr, 0x2A);  // the hot key
    EXPECT_EQ(s.At(3, 9).attr, 0x2B);
    EXPECT_EQ(RowOf(s, 22).substr(4, 10), " Zeile 19 ");  // box row 20: the 20th text line
    EXPECT_EQ(RowOf(s, 23).find("Zeile"), std::string::npos);
    EXPECT_EQ(con_->bells(), 1);
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    EXPECT_EQ(screen::RowText(3), std::string(80, ' '));
}

TEST_F(ShowHelp, EnglishFileAndEmptySection) {
    Write("KATALOG.HIL", Join({"⌐TEXTLISTER¬"_cp, "deutsch"}));
    Write("KATALOG.HEL", Join({"⌐TEXTLISTER¬"_cp, "⌐NEXT¬"_cp}));
    frame::F().Language = 1;
    con_->Key(key::kEsc);
    frame::ShowHelp(frame::Msg(49));
    const screen::Screen& s = Shown();
    EXPECT_EQ(RowOf(s, 2).substr(4, 11), " TEXTLISTER");
    EXPECT_EQ(RowOf(s, 3).substr(4, 72), std::string(72, ' '));  // an empty box
}

TEST_F(ShowHelp, MissingFileOrSectionShowsNothing) {
    Write("KATALOG.HIL", Join({"⌐ANDERES¬"_cp, "text"}));
    frame::Loader() = frame::LoaderCounters{1234, 5000, 2};
    for (const char* name : {"TEXTLESER.HIL", "EINGABE.XYZ"}) {
        con_->Key(key::kEsc);
        frame::ShowHelp(name);
        EXPECT_EQ(con_->pending().size(), 1u) << name;  // no key was waited for
        kit::ReadKey(0);
        EXPECT_EQ(frame::F().ErrorTrap, 0) << name;
        EXPECT_EQ(frame::Loader().LineCount, 1234) << name;
        EXPECT_EQ(frame::Loader().ReadMode, 2) << name;
    }
    EXPECT_EQ(screen::RowText(12), std::string(80, ' '));  // no error box
}

TEST_F(ShowHelp, F1InTheReaderKeepsItsLines) {
    Write("KATALOG.HIL", Join({"⌐TEXTLESER¬"_cp, "Hilfe zum Textleser"}));
    Write("HUNDERT.TXT", NumberedLines(100));
    con_->Key(key::kPgDn);
    con_->Key(key::kF1);
    con_->Key(key::kEsc);  // closes the help
    con_->Key(key::kDown);
    con_->Key(key::kEsc);
    frame::ReadTextFile(Path("HUNDERT.TXT"), "TEST");
    ASSERT_EQ(con_->shots.size(), 5u);
    EXPECT_EQ(RowOf(con_->shots[2], 3).substr(4, 20), " Hilfe zum Textleser");
    const screen::Screen& after = con_->shots[4];  // at the last Escape
    EXPECT_EQ(RowOf(after, 1).substr(63, 16), " Satz: 0024/0100");
    EXPECT_EQ(RowOf(after, 3).substr(0, 9), "Zeile 24 ");
}

// Every topic the frame and the programs ask for has a section in the sample help files, and
// every section fits the box.
TEST(SampleHelpFiles, SectionsForEveryTopic) {
    struct File {
        const char* name;
        std::vector<std::string> topics;
    };
    const File files[] = {
        {"KATALOG.HIL",
         {"TEXTLESER", "EINGABE", "POPUP-MENÜS"_cp, "DATEIMENÜ"_cp, "FRAGEN", "HAUPTMENÜ"_cp, "INFOS", "MAUS",
          "START-PARAMETER"}},
        {"KATALOG.HEL",
         {"TEXTLISTER", "INPUTS", "POPUP-MENUS", "FILE MENU", "QUESTION", "MAIN MENU", "INFORMATION", "MOUSE",
          "START-OPTIONS"}},
        // The colour editor chooses no language: its menus, its reader and the search box ask
        // for these topics in its own German help file.
        {"TINTORAX.HIL", {"POPUP-MENÜS"_cp, "TEXTLESER", "EINGABE"}},
    };
    for (const auto& f : files) {
        const std::string bytes = support::ReadBytes(std::string(SAMPLE_DIR) + "/" + f.name);
        ASSERT_FALSE(bytes.empty()) << f.name;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << f.name;
        std::vector<std::string> lines = frame::CutLines(bytes, 0, frame::kHelpMaxLines);
        for (const auto& topic : f.topics) {
            std::vector<std::string> section = frame::HelpSection(lines, topic);
            EXPECT_FALSE(section.empty()) << f.name << " " << topic;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].find('\n'), std::string::npos) << f.name << " line " << i + 1;
            std::string shown;
            for (char ch : lines[i])
                if (ch != '@') shown += ch;
            EXPECT_LE(shown.size(), 71u) << f.name << " line " << i + 1;
        }
        // No section runs past the box: the line after 20 text lines is the next header.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty() || lines[i][0] != '\xa9') continue;
            std::size_t j = i + 1;
            while (j < lines.size() && (lines[j].empty() || lines[j][0] != '\xa9')) ++j;
            EXPECT_LE(j - i - 1, 20u) << f.name << " section at line " << i + 1;
        }
    }
}

}  // namespace
}  // namespace readertest
