// The editor's forms driven with keys on the headless console: the rules applied when a form
// ends and the forms that come back after a correction.
#include "editor_env.h"
#include "frame/state.h"
#include "setup/editor_forms.h"
#include "setup/field_rules.h"

namespace {

using editortest::EditorTest;
using frame::TrimBoth;
using kit::key::kDel;
using kit::key::kDown;
using kit::key::kReturn;

// Gives the form tests a suite name of their own; the scratch drive, console and cleared settings
// come from EditorTest.
class Forms : public EditorTest {};

// One run of the tier form. Slot 0 of the table is the count, 1-9 are the lower bounds and 10-11
// two amounts. The number of showings also decides how many Enters are queued.
struct TierCase {
    const char* name;
    std::array<std::string, 12> before;
    std::string typed;                  // typed into the first field before Enter
    std::array<std::string, 10> after;  // count and bounds 1-9, trimmed
    int shown;
};

// A bound must be larger than the one before it, so 1, 10, 10, 5 becomes 1, 10, 11, 12 and empty
// bounds continue with 13, 14 and so on. With 99999 as bound 3 there is no room above, so the run
// is laid from the end: bound 9 gets 99999 and bound 3 ends as 99993.
TEST_F(Forms, TierTableCorrections) {
    const TierCase cases[] = {
        {"bounds corrected in turn",
         {"9", "1", "10", "10", "5", "", "", "", "", "", "", ""},
         "",
         {"9", "1", "10", "11", "12", "13", "14", "15", "16", "17"},
         2},
        {"count 0 typed",
         {"3", "1", "2", "3", "4", "5", "6", "7", "8", "9", " 1.00", " 2.00"},
         "0",
         {"1", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         2},
        {"first bound must be 1",
         {"2", "5", "6", "7", "8", "9", "10", "11", "12", "13", "", ""},
         "",
         {"2", "1", "6", "7", "8", "9", "10", "11", "12", "13"},
         2},
        {"a bound of 99999 moves the ones before it down",
         {"3", "1", "10", "99999", "", "", "", "", "", "", "", ""},
         "",
         {"3", "1", "10", "99993", "99994", "99995", "99996", "99997", "99998", "99999"},
         2},
        {"nothing to correct",
         {"2", "1", "5", "10", "20", "30", "40", "50", "60", "70", "", " 1.50"},
         "",
         {"2", "1", "5", "10", "20", "30", "40", "50", "60", "70"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the mask is reset to make the count of showings belong
        // to this case alone.
        frame::ResetMask();
        setup::S().TierTable = c.before;
        // Keys are queued before the form runs. A corrected form is shown again and needs a second
        // Enter; one Enter too many would fail the AllKeysUsed check.
        Type(c.typed + (c.shown == 2 ? "\r\r" : "\r"));
        setup::TiersForm("Staffeln");
        auto& t = setup::S().TierTable;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(TrimBoth(t[i]), c.after[i]) << i;
        for (int i = 1; i < 10; ++i) EXPECT_LE(TrimBoth(t[i]).size(), 5u) << i;  // fits its field
        EXPECT_EQ(Shown(), c.shown);
        // In the case without corrections, leaving the form still puts the amounts in order: an
        // empty one becomes 0.00, while 1.50 stays.
        if (c.shown == 1) {
            EXPECT_EQ(t[10], " 0.00");
            EXPECT_EQ(t[11], " 1.50");
        }
        EXPECT_TRUE(AllKeysUsed());
        // Level 0 means that no box is left open, even after the form came back.
        EXPECT_EQ(frame::Boxes().BoxLevel, 0);
    }
}

// The form that comes back says what was corrected; once nothing is, it can be left.
TEST_F(Forms, TierFormSaysWhatItCorrectedAndCanBeLeft) {
    // The count 0 is raised to 1, and 99999 in bound 3 moves bounds 3-9. Bounds 1 and 2 keep their
    // values, so the message leaves them out.
    setup::S().TierTable = {"0", "1", "10", "99999", "", "", "", "", "", "", "", ""};
    Type("\r\r");
    setup::TiersForm("Staffeln");
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(EverShown(" KORRIGIERT: ANZAHL, STAFFEL 3-9 "));
    EXPECT_TRUE(AllKeysUsed());
    std::array<bool, 10> which{};
    // Works on a copy of the corrected table: a second pass must find nothing to change, or the
    // form could never be left.
    auto tiers = setup::S().TierTable;
    EXPECT_FALSE(setup::CorrectTiers(tiers, &which));
    EXPECT_EQ(setup::TierCorrectionText(which), "");
    // Index 0 stands for the count and 1-9 for the bounds. Neighbours 3 and 4 are joined as 3-4,
    // while 1 and 9 stay single.
    which = {false, true, false, true, true, false, false, false, false, true};
    EXPECT_EQ(setup::TierCorrectionText(which), " KORRIGIERT: STAFFEL 1, 3-4, 9 ");
}

// An amount typed as a vendor types it: 5 in an empty field and 5 over " 0.00" are five.
TEST_F(Forms, AmountTypedIntoAFreshFieldOrOverZero) {
    // Plain overwriting of the first column would turn 0.00 into 50.00, so a zero amount needs its
    // own treatment.
    auto& s = setup::S();
    s.TierTable = {"2", "1", "10", "", "", "", "", "", "", "", "", ""};
    s.PriceLists[1] = {"Normal", "", " 0.00", "", "", "", "", "", "", ""};
    Type("5");
    Press(kDown);
    Type("5\r");
    setup::PriceForm(1, "0-> Normal");
    EXPECT_EQ(s.PriceLists[1][1], " 5.00");
    EXPECT_EQ(s.PriceLists[1][2], " 5.00");
}

// A key letter has to occur in the carrier's name. X is not in Diskette and becomes D, B is found
// in Brenner and stays, an empty key stays empty, and Q without a name is cleared.
TEST_F(Forms, CarrierKeyLettersAndCharges) {
    auto& s = setup::S();
    s.CarrierTable[1] = {"X", "Diskette 5,25", "1"};
    s.CarrierTable[2] = {"", "Band", ""};
    s.CarrierTable[3] = {"B", "CD-ROM Brenner", " 3.50"};
    s.CarrierTable[4] = {"Q", "", ""};
    s.ExtraChargeFlag = "Y";
    s.ExtraChargeAmount = "";
    Type("\r");
    setup::CarriersForm("Zahlung und Datenträger");
    EXPECT_EQ(s.CarrierTable[1][setup::kCarrierKey], "D");
    EXPECT_EQ(s.CarrierTable[2][setup::kCarrierKey], "");
    EXPECT_EQ(s.CarrierTable[3][setup::kCarrierKey], "B");
    EXPECT_EQ(s.CarrierTable[4][setup::kCarrierKey], "");
    EXPECT_EQ(s.CarrierTable[1][setup::kCarrierName], "Diskette 5,25");
    EXPECT_EQ(s.CarrierTable[2][setup::kCarrierPrice], " 0.00");
    EXPECT_EQ(s.CarrierTable[3][setup::kCarrierPrice], " 3.50");
    EXPECT_EQ(s.ExtraChargeFlag, "J");
    EXPECT_EQ(s.ExtraChargeAmount, " 0.00");
    EXPECT_TRUE(AllKeysUsed());
}

TEST_F(Forms, TypedCarrierKeyNotInNameBecomesFirstCharacter) {
    setup::S().CarrierTable[1] = {"", "Magnetband", ""};
    Type("z\r");  // the key letter is the first field
    setup::CarriersForm("Zahlung");
    EXPECT_EQ(setup::S().CarrierTable[1][setup::kCarrierKey], "M");
}

// An unaccepted drive or an empty editor command is replaced and the form shown again. The
// backslash added to the directory does not by itself bring the form back, as the third case
// shows.
TEST_F(Forms, DriveAndEditorCommandBringTheFormBack) {
    struct Case {
        std::string drive, editor, typed;
        std::string drive_after, editor_after;
        int shown;
    };
    const Case cases[] = {
        {"C:", "EDIT", "E", "A:", "EDIT", 2},
        {"C:", "", "", "C:", "EDIT", 2},
        {"C:", "NE", "d", "D:", "NE", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + "/" + c.editor);
        frame::ResetMask();
        auto& g = setup::S().GeneralSettings;
        g[0] = c.drive;
        g[1] = c.editor;
        g[31] = "\\KAT";
        Type(c.typed + "\r");
        if (c.shown == 2) Type("\r");
        setup::DriveForm("Laufwerk und Verzeichnis");
        EXPECT_EQ(g[0], c.drive_after);
        EXPECT_EQ(g[1], c.editor_after);
        EXPECT_EQ(g[31], "\\KAT\\");
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(AllKeysUsed());
    }
}

TEST_F(Forms, ClearingAllPriceListNamesBringsBackTheStandIn) {
    auto& lists = setup::S().PriceLists;
    lists[1][0] = "Standard";
    lists[4][0] = "Verein";
    Press(kDel, 8);
    Press(kDown, 3);
    Press(kDel, 6);
    Type("\r\r");
    setup::PriceListNamesForm("Namen der Preislisten");
    EXPECT_EQ(lists[1][0], "MINDESTENS EIN EINTRAG !!!");
    EXPECT_EQ(lists[4][0], "");
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(EverShown("MINDESTENS EIN EINTRAG !!!"));
    EXPECT_TRUE(AllKeysUsed());
}

TEST_F(Forms, PriceFormHasOneAmountPerTier) {
    auto& s = setup::S();
    s.TierTable = {"3", "1", "10", "50", "", "", "", "", "", "", "", ""};
    s.GeneralSettings[32] = "DM";
    s.PriceLists[2] = {"Verein", " 2.00", " 1.80", " 1.50", "9.99", "", "", "", "", ""};
    // Two steps down reach the third tier's amount. Typing 11 overwrites the first two columns of
    // 1.50, blank included, and leaves 11.50.
    Press(kDown, 2);
    Type("11\r");
    setup::PriceForm(2, "1-> Verein");
    EXPECT_EQ(frame::Mask().FormsShown, 1);
    EXPECT_EQ(s.PriceLists[2][1], " 2.00");
    EXPECT_EQ(s.PriceLists[2][3], "11.50");
    EXPECT_EQ(s.PriceLists[2][4], "9.99");  // beyond the tiers: untouched
    EXPECT_TRUE(EverShown("Staffel 3 ab    50 Stück ="_cp));
}

TEST_F(Forms, PriceFormLinesLineUpWhateverTheStoredTexts) {
    auto& s = setup::S();
    // An overlong bound and a long currency name would push the rest of their rows to the right if
    // they were printed unclipped.
    s.TierTable = {"3", "1", "10" + std::string(40, ' ') + "7", "50", "", "", "", "", "", "", "", ""};
    s.GeneralSettings[32] = "Deutsche Mark und Pfennig";
    Type("\r");
    setup::PriceForm(1, "0-> Normal");
    const screen::Screen& shown = Waiting();
    std::size_t column = std::string::npos;
    for (int t = 1; t <= 3; ++t) {
        const std::string row =
            frametest::RowOf(shown, frametest::FindRow(shown, "Staffel " + std::to_string(t)));
        const std::size_t at = row.find(" Stück ="_cp);
        ASSERT_NE(at, std::string::npos) << t;
        // The first row has nothing to compare with; later rows are held against the row before,
        // which ties all three to one column.
        if (t > 1) {
            EXPECT_EQ(at, column) << t;
        }
        column = at;
        EXPECT_NE(row.find("\xb3 Staffel"), std::string::npos) << row;  // the box's left side on the screen
    }
}

TEST_F(Forms, FreeTextLinesShowBlanksAs255AndGetThemBack) {
    auto& g = setup::S().GeneralSettings;
    g[9] = "Kopf eins";
    g[33] = "x";
    Type("\r\r");
    setup::OrderLinesForm("Bestellschein-Zeilen");
    EXPECT_EQ(frame::TrimRight(g[9]), "Kopf eins");
    // The line comes back filled with blanks to the field's 74 characters, hence the trimmed
    // comparison above.
    EXPECT_EQ(g[9].size(), 74u);
    EXPECT_EQ(g[9].find('\xff'), std::string::npos);
    // The literal is split because the e of eins is a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_TRUE(
        EverShown("Kopf\xff"
                  "eins\xff\xff"));
    EXPECT_EQ(g[33], "L");  // alignment corrected, form shown again
    EXPECT_EQ(Shown(), 2);
}

TEST_F(Forms, ColourFieldTakesATypedCodeFromTheChooser) {
    auto& title = setup::S().CatalogTitle;
    title[1] = " 52";
    Press(kDown, 10);  // field 11, the first catalog colour
    Press(kit::key::kShiftF1);
    // The keys are consumed in order by three places: the chooser, its input line and, with the
    // Enter queued next, the form itself.
    Type("\r123\r");  // Enter in the chooser, the code, Enter in its input line
    Type("\r");       // ends the form
    setup::GeneralForm("Allgemeine Angaben");
    EXPECT_EQ(title[1], "123");
    EXPECT_TRUE(EverShown("BITTE EINEN FARBCODE WÄHLEN"_cp));
    EXPECT_EQ(title[0], "KATALOG-SYSTEM");
    EXPECT_TRUE(AllKeysUsed());
}

TEST_F(Forms, DiskColoursAreTrimmed) {
    auto& colours = setup::S().DiskColours;
    colours[11] = "  GRÜN"_cp;
    // Typed in lower case into the first field, the colour is stored in capitals, the umlaut
    // included; entry 11 is not typed into and just loses its leading blanks.
    Type("grün\r"_cp);
    setup::DiskColoursForm();
    EXPECT_EQ(colours[1], "GRÜN"_cp);
    EXPECT_EQ(colours[11], "GRÜN"_cp);
}

}  // namespace
