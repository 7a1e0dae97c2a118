// The editor's menus on the headless console: items left out by the order mode, the settings
// menu and the information menu reopening by themselves, and the field help box placement.
#include "editor_env.h"
#include "frame/leave.h"
#include "setup/editor_forms.h"
#include "setup/editor_menu.h"
#include "setup/setup_files.h"

namespace {

using editortest::EditorTest;
using kit::key::kEsc;

class Menus : public EditorTest {
  protected:
    void LoadSample() {
        for (const char* f : {"RIGON.DAT", "RIGON.INI", "RIGON.ASP", "RIGON.TXT"})
            frametest::WriteBytes(dir / f, support::ReadBytes(std::string(SAMPLE_DIR "/") + f));
        setup::LoadSetupData();
        setup::LoadMenuFile();
        setup::TestMenuFile();
        setup::LoadScreenTexts();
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

TEST_F(Menus, PriceListMenuOpensThePricesOfANamedList) {
    auto& s = setup::S();
    s.TierTable = {"2", "1", "10", "", "", "", "", "", "", "", "", ""};
    s.PriceLists[2][0] = "Verein";
    // Key 2, list 3, has no name: no form. Key 1, list 2: a price typed, Enter; the menu comes
    // back: Esc.
    Type("2");
    Type("15\r");
    Press(kEsc);
    setup::PriceListMenu();
    EXPECT_EQ(frame::Mask().FormsShown, 1);
    EXPECT_EQ(s.PriceLists[2][1], " 5.00");
    EXPECT_TRUE(EverShown("1-> VEREIN"));
    EXPECT_EQ(setup::Menus().PriceList, 2);
    EXPECT_TRUE(AllKeysUsed());
    EXPECT_EQ(frame::Boxes().BoxLevel, 0);
}

// After each price form the list menu comes back where it first opened.
TEST_F(Menus, PriceListMenuStaysInPlaceAfterFiveForms) {
    auto& s = setup::S();
    s.TierTable = {"1", "1", "", "", "", "", "", "", "", "", "", ""};
    s.PriceLists[1][0] = "Normal";
    frame::Menu().SubMenuTop = 6;
    frame::Menu().SubMenuLeft = 12;
    for (int i = 0; i < 5; ++i) Type("0\r");
    Press(kEsc);
    setup::PriceListMenu();
    EXPECT_EQ(frame::Mask().FormsShown, 5);
    EXPECT_TRUE(AllKeysUsed());
    std::vector<std::pair<int, std::size_t>> places;
    for (const auto& shot : con->shots) {
        const int row = frametest::FindRow(shot, "0-> Normal");
        if (row > 0) places.emplace_back(row, frametest::RowOf(shot, row).find("0-> Normal"));
    }
    ASSERT_EQ(places.size(), 6u);  // the first showing and one after each form
    for (const auto& place : places) EXPECT_EQ(place, places.front());
    EXPECT_EQ(places.front().first, 7);  // the first item on the row below the box's top
}

TEST_F(Menus, ConversionMenuCancelReturnsToTheMainMenu) {
    LoadSample();
    Type("EA");
    Press(kEsc);
    RunEditor();
    EXPECT_TRUE(EverShown("ABBRUCH DER EINRICHTUNG"));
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

// Every label of the sample's form texts is shown whole and followed by a blank: no field
// covers or touches it.
TEST_F(Menus, SampleFormLabelsStayClearOfTheFields) {
    LoadSample();
    struct Form {
        int section;
        void (*open)();
    };
    const Form forms[] = {
        {32, [] { setup::DriveForm("Laufwerk"); }},
        {33, [] { setup::OrderLinesForm("Bestellschein"); }},
        {2, [] { setup::GeneralForm("Allgemein"); }},
        {10, [] { setup::ScreenForm("Bildschirm"); }},
        {15, [] { setup::CarriersForm("Zahlung"); }},
        {22, [] { setup::TiersForm("Staffeln"); }},
        {25, [] { setup::PriceListNamesForm("Namen"); }},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.section);
        const std::string text = setup::S().ScreenTexts[form.section];
        ASSERT_FALSE(text.empty());
        const std::size_t first_wait = con->shots.size();
        Type("\r");
        form.open();
        ASSERT_GT(con->shots.size(), first_wait);
        const screen::Screen& shown = con->shots[first_wait];
        for (std::size_t start = 1, bar; (bar = text.find('|', start)) != std::string::npos;
             start = bar + 1) {
            // The label pieces of one line, split where two blanks leave room for a field.
            const std::string line = text.substr(start + 1, bar - start - 1);
            for (std::size_t p = line.find_first_not_of(' '); p != std::string::npos;
                 p = line.find_first_not_of(' ', p)) {
                std::size_t end = line.find("  ", p);
                if (end == std::string::npos) end = frame::TrimRight(line).size();
                const std::string piece = line.substr(p, end - p);
                EXPECT_NE(frametest::FindRow(shown, piece + " "), 0) << piece;
                p = end;
            }
        }
        EXPECT_TRUE(AllKeysUsed());
    }
}

}  // namespace
