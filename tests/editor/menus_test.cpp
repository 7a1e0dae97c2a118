// The editor's menus on the headless console: items left out by the order mode, the settings
// menu and the information menu reopening by themselves, and the field help box placement.
#include "editor_env.h"
#include "frame/leave.h"
#include "setup/editor_menu.h"
#include "setup/setup_files.h"

namespace {

using editortest::EditorTest;
using frame::key::kEsc;

class Menus : public EditorTest {
  protected:
    void LoadSample() {
        for (const char* f : {"RIGON.DAT", "RIGON.INI", "RIGON.ASP", "RIGON.TXT"})
            frametest::WriteBytes(dir / f, setuptestRead(std::string(SAMPLE_DIR "/") + f));
        setup::LoadSetupData();
        setup::LoadMenuFile();
        setup::TestMenuFile();
        setup::LoadScreenTexts();
    }
    static std::string setuptestRead(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs the editor until it ends through EndProgram.
    void RunEditor() {
        try {
            setup::EditorMenu();
        } catch (const frame::ProgramExit&) {
            return;
        }
    }
};

TEST_F(Menus, OrderModeMarksItemsUnavailable) {
    struct Case {
        int mode;
        std::string keys;  // first characters of the items afterwards
    };
    const Case cases[] = {{2, "KBATMZPSDF"}, {1, "KBATMZ@@@@"}, {0, "@@ATM@@@@@"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setup::S().ScreenTexts[1] =
            "KKasse|BBestellschein|AAllgemein|TBildschirm|MMenü|ZZahlung|"
            "PPreise|SStaffeln|DNamen|FFarben|";
        setup::S().OrderMode = c.mode;
        setup::MarkUnavailableItems();
        std::string keys;
        const std::string& items = setup::S().ScreenTexts[1];
        keys += items[0];
        for (std::size_t i = 0; (i = items.find('|', i)) != std::string::npos && i + 1 < items.size(); ++i)
            keys += items[i + 1];
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(Menus, BlockedItemOpensNoForm) {
    LoadSample();
    setup::S().OrderMode = 1;
    // P settings, S (price tiers) refused by the menu, then Esc twice: back in the main menu, end.
    Type("PS");
    Press(kEsc, 2);
    RunEditor();
    EXPECT_EQ(frame::Mask().FormsShown, 0);
    EXPECT_TRUE(AllKeysUsed());
    EXPECT_GE(con->bells(), 1);
}

TEST_F(Menus, SettingsMenuReopensAfterAForm) {
    LoadSample();
    setup::S().OrderMode = 2;
    // P settings, S tiers form (Enter), settings menu reopens by itself: Esc, main menu: Esc.
    Type("PS\r");
    Press(kEsc, 2);
    RunEditor();
    EXPECT_EQ(frame::Mask().FormsShown, 1);
    EXPECT_TRUE(AllKeysUsed());
    EXPECT_EQ(setup::Menus().Settings, 7);
}

TEST_F(Menus, InformationFileOpensInTheReaderAndTheMenuReopens) {
    LoadSample();
    Type("BA");
    Press(kEsc, 3);  // the reader, the information menu that came back, the main menu
    RunEditor();
    EXPECT_TRUE(EverShown("Anleitung zum Katalog-Setup"));
    EXPECT_TRUE(AllKeysUsed());
}

TEST_F(Menus, DriveFormFromTheMainMenuShowsItsHeading) {
    LoadSample();
    Type("Oe\r\r");
    Press(kEsc);
    RunEditor();
    EXPECT_EQ(setup::S().GeneralSettings[0], "A:");
    EXPECT_TRUE(EverShown("LAUFWERK UND VERZEICHNIS"));
    EXPECT_TRUE(AllKeysUsed());
}

TEST_F(Menus, FieldHelpBoxFitsOnTheScreen) {
    struct Case {
        int field_row;
        int first_line_row;
    };
    // Two text lines: the box is 6 rows high, its first text line two rows below its top.
    for (const Case c : {Case{5, 8}, Case{23, 22}}) {
        SCOPED_TRACE(c.field_row);
        Press(kEsc);
        frame::FieldHelpBox(c.field_row, 10, "p2Zeile eins|2Zeile zwei|");
        EXPECT_EQ(frametest::FindRow(Waiting(), "Zeile eins"), c.first_line_row);
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

}  // namespace
