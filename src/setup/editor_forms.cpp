// The forms of the set-up editor: the box with its text and heading, the fields with their
// pictures, values and help texts, and the rules applied when each form ends.
#include "setup/editor_forms.h"

#include <algorithm>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/inputmask.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"
#include "setup/field_rules.h"
#include "setup/settings.h"

namespace setup {

namespace {

// Background 7, foreground 0: black on light grey, the colour in which OpenForm opens the box of
// each form.
constexpr int kFormColour = 0x70;
// Named because TiersForm needs it twice: as the height of the box and, less one, as the row of
// its correction note.
constexpr int kTierFormHeight = 17;
constexpr long kMaxTierBound = 99999;  // a bound field holds five digits

// Hands out a reference into the shared settings, without a range check on n.
const std::string& Section(int n) {
    return S().ScreenTexts[n];
}

std::string Repeat(char c, int n) {
    return std::string(n, c);
}

// Opens the box of a form with its text and heading; help is the default help of the fields.
void OpenForm(const std::string& box_text, const std::string& heading, int height, int width,
              const std::string& help) {
    auto& boxes = frame::Boxes();
    // BoxText serves two purposes in turn: the box's own text while it is opened, then the default
    // help. The order of these steps must stay, or the box would open with the wrong text.
    boxes.BoxText = box_text;
    frame::OpenBox(0, 0, height, width, kFormColour, 4);
    const int inner = width - 2;
    // Cutting to the inner width comes before centring, so the difference below can't go negative.
    // With width 40, 38 columns are left, and a heading of 10 characters gets 14 blanks in front.
    std::string h = formats::Upper(frame::TrimBoth(heading)).substr(0, inner);
    h = std::string((inner - static_cast<int>(h.size())) / 2, ' ') + h;
    frame::PrintHotkeyText(0, h, frame::ColourFor(0x1F, 0x70), frame::ColourFor(0x1F, 0x70));
    boxes.BoxText = help;
}

// The forms here ignore the result, so they store what the mask holds whichever way it was ended.
int RunForm() {
    return frame::RunMask(Section(29));
}

// Undoes the opening in reverse order, mask first, then box. Callers copy the mask's values into
// the settings before they call this.
void CloseForm() {
    frame::EndMask();
    frame::CloseBox();
}

// A free-text line in its field: padded to the width, blanks shown as CHR$(255).
std::string FreeText(const std::string& value, int width) {
    // Cuts a longer value and pads a shorter one, so the result fills the field exactly.
    // BlanksBack is the way back when the form is stored.
    std::string v = value.substr(0, width);
    v.resize(width, ' ');
    return frame::BlanksShown(v);
}

// Sets contents only; the position comes from SetupMask or PlaceField. It's called after
// SetupMask, whose common picture it replaces for this one field.
void Field(int i, const std::string& picture, const std::string& help, const std::string& value) {
    auto& m = frame::Mask();
    m.Pictures[i] = picture;
    m.Helps[i] = help;
    m.Values[i] = value;
}

}  // namespace

// Edits drive, directory and editor command, and opens the form again until neither the drive rule
// nor the editor rule asks for another pass.
void DriveForm(const std::string& heading) {
    auto& g = S().GeneralSettings;
    for (bool again = true; again;) {
        OpenForm(Section(32), heading, 12, 60, "");
        frame::SetupMask(3, 3, 26, "L:");
        Field(1, "L:", ",0Es sind nur die Laufwerke (A-D) gültig.|"_cp, g[general::kCatalogDrive]);
        // The leading backslash is a literal that the cursor skips, which leaves 29 positions to
        // type in.
        Field(2, "\\" + Repeat('L', 29),
              "20Für die Laufwerke (C+D) kann auch ein|0Verzeichnisweg vorgegeben werden.|"
              "0Alle Eingaben müssen den DOS-Regeln entsprechen.|"_cp,
              g[general::kCatalogDirectory]);
        Field(3, Repeat('L', 30),
              "20Der externe Editor wird aufgerufen zum|0Erstellen der Rubrikenmenü-Datei.|"
              "0Alle Eingaben müssen den DOS-Regeln entsprechen.|"_cp,
              g[general::kEditorCommand]);
        // SetupMask puts field i on row 3 + i, so the third field would stand on row 6; it belongs
        // further down, on row 10.
        frame::PlaceField(3, 10, 26);
        RunForm();
        // A reference into the shared mask, not a copy, so the values are taken over before
        // CloseForm.
        const auto& v = frame::Mask().Values;
        g[general::kCatalogDrive] = v[1];
        g[general::kCatalogDirectory] = v[2];
        g[general::kEditorCommand] = v[3];
        CloseForm();
        // These rules return true when the form has to come back. The directory's result isn't
        // used.
        again = ApplyGeneralRule(general::kCatalogDrive);
        ApplyGeneralRule(general::kCatalogDirectory);
        // The call stands left of the || on purpose: the other way round, a drive to be corrected
        // would skip the editor rule.
        again = ApplyGeneralRule(general::kEditorCommand) || again;
    }
}

// Edits the thirteen order form lines and their alignment. Only the alignment rule can bring the
// form back.
void OrderLinesForm(const std::string& heading) {
    auto& g = S().GeneralSettings;
    for (bool again = true; again;) {
        OpenForm(Section(33), heading, 21, 78,
                 "#2Individuelle Bestellscheindaten:|2Kopfzeilen     4 mal 74 Zeichen|"
                 "2Fusszeilen     6 mal 74 Zeichen|2Adresszeilen   3 mal 34 Zeichen|");
        frame::SetupMask(14, 1, 1, Repeat('x', 74));
        auto& m = frame::Mask();
        // Fields 1-13 are the header, footer and address lines, one after the other.
        const int first = general::kHeaderLines;
        // Field 1 maps to the setting at first, field 13 to first + 12, so these settings must
        // stay next to each other in this order.
        for (int i = 1; i <= 10; ++i) m.Values[i] = FreeText(g[first - 1 + i], 74);
        // The footer lines leave a gap of two rows below the header: field 5 moves from row 6 to
        // row 8, field 10 from 11 to 13.
        for (int i = 5; i <= 10; ++i) m.Rows[i] += 2;
        for (int i = 11; i <= 13; ++i) {
            frame::PlaceField(i, 1 + i + 3, 21);  // three rows lower
            m.Pictures[i] = Repeat('l', 34);
            m.Values[i] = FreeText(g[first - 1 + i], 34);
        }
        Field(14, "L", Section(34), g[general::kAddressAlignment]);
        frame::PlaceField(14, 18, 21);
        RunForm();
        // Turns the shown blanks back into ordinary ones; without this the CHR$(255) characters
        // would end up in the settings.
        for (int i = 1; i <= 13; ++i) g[first - 1 + i] = frame::BlanksBack(m.Values[i]);
        g[general::kAddressAlignment] = m.Values[14];
        CloseForm();
        again = ApplyGeneralRule(general::kAddressAlignment);
    }
}

// Driven by one table: the same thirteen entries load the fields, store them and select the rules.
// The form is shown once and doesn't come back after the rules.
void GeneralForm(const std::string& heading) {
    auto& s = S();
    auto& g = s.GeneralSettings;
    OpenForm(Section(2), heading, 16, 72, "");
    frame::SetupMask(13, 1, 30, Repeat('l', 40));
    // field: setting number (-1..-3 for the title group 0..2), picture, help section (0 none, -1 colour)
    struct FieldLayout {
        int setting;
        std::string picture;
        int help;
    };
    // The order of the entries is the order of the fields on the form. A new entry also needs the
    // counts of 13 here, in SetupMask and in the loops changed.
    const FieldLayout layouts[13] = {{general::kIssueLine, Repeat('l', 40), 3},
                                     {general::kShortName, Repeat('L', 8), 4},
                                     {general::kCurrency, Repeat('l', 10), 5},
                                     {general::kSwitch30, "#", 6},
                                     {general::kScrambleFlag, "@", 7},
                                     {general::kOrderMode, "@", 8},
                                     {general::kYesNoSwitch, "?", 9},
                                     {general::kProgramFile, Repeat('L', 12), 40},
                                     {general::kSwitch24, "@", 7},
                                     {-1, Repeat('L', 40), 0},
                                     {-2, "###", -1},
                                     {-3, "###", -1},
                                     {general::kSwitch22, "@", 13}};
    // Returns a reference so that it serves both for reading and for storing; with a copy the
    // edits would be lost. Setting -1 gives CatalogTitle[0], -3 gives CatalogTitle[2].
    auto value = [&](int setting) -> std::string& {
        return setting >= 0 ? g[setting] : s.CatalogTitle[-1 - setting];
    };
    for (int i = 1; i <= 13; ++i) {
        const FieldLayout& sp = layouts[i - 1];
        Field(i, sp.picture,
              sp.help > 0   ? Section(sp.help)
              : sp.help < 0 ? frame::kColourHelp
                            : "",
              value(sp.setting));
    }
    RunForm();
    for (int i = 1; i <= 13; ++i) value(layouts[i - 1].setting) = frame::Mask().Values[i];
    CloseForm();
    // The rules run only once all fields are stored, so a rule sees the new values of the others
    // too. The title entries have negative numbers and are left to ApplyTitleRules.
    for (const FieldLayout& layout : layouts)
        if (layout.setting >= 0) ApplyGeneralRule(layout.setting);
    ApplyTitleRules();
}

// Edits seven screen settings and ten free text lines in one mask, then applies the general rule
// to each of them, without showing the form again.
void ScreenForm(const std::string& heading) {
    auto& g = S().GeneralSettings;
    OpenForm(Section(10), heading, 21, 76, Section(38));
    frame::SetupMask(17, 0, 25, Repeat('x', 72));
    auto& m = frame::Mask();
    // Fields 1-7, then the free text lines as fields 8-17.
    const int settings[8] = {0,
                             general::kFillCharacter,
                             general::kFillColour,
                             general::kFrameStyle,
                             general::kScreenColour,
                             general::kSwitch34,
                             general::kScreenColour1,
                             general::kScreenColour2};
    Field(1, "x", Section(11), g[settings[1]]);
    // One-character fields move two columns right, so that they end in column 27 like the
    // three-character colour fields that start in column 25.
    frame::PlaceField(1, 1, 27);
    Field(2, "###", frame::kColourHelp, g[settings[2]]);
    Field(3, "#", Section(12), g[settings[3]]);
    frame::PlaceField(3, 3, 27);
    Field(4, "###", frame::kColourHelp, g[settings[4]]);
    Field(5, "@", Section(14), g[settings[5]]);
    frame::PlaceField(5, 5, 27);
    Field(6, "###", frame::kColourHelp, g[settings[6]]);
    Field(7, "###", frame::kColourHelp, g[settings[7]]);
    for (int i = 8; i <= 17; ++i) {
        // Field 8 lands on row 10 and field 17 on row 19, at the left edge. They keep the
        // 72-character picture given to SetupMask.
        frame::PlaceField(i, i + 2, 1);
        m.Values[i] = FreeText(g[general::kFreeTextLines + i - 8], 72);
    }
    RunForm();
    for (int i = 1; i <= 7; ++i) g[settings[i]] = m.Values[i];
    for (int i = 8; i <= 17; ++i) g[general::kFreeTextLines + i - 8] = frame::BlanksBack(m.Values[i]);
    CloseForm();
    for (int i = 1; i <= 7; ++i) ApplyGeneralRule(settings[i]);
    for (int i = 8; i <= 17; ++i) ApplyGeneralRule(general::kFreeTextLines + i - 8);
}

// Brings the carrier data into a consistent form after editing; it works on the settings, not on
// the mask.
void CarrierRules() {
    auto& s = S();
    for (int r = 1; r <= kCarrierRows; ++r) {
        auto& row = s.CarrierTable[r];
        row[kCarrierKey] = frame::TrimBoth(row[kCarrierKey]);
        row[kCarrierName] = frame::TrimBoth(row[kCarrierName]);
        // A key must occur in its carrier's name, in the same case; otherwise the name's first
        // character takes its place. Key "X" with name "POST" becomes "P"; with an empty name the
        // key becomes empty too. An empty key is left alone.
        if (!row[kCarrierKey].empty() && row[kCarrierName].find(row[kCarrierKey]) == std::string::npos)
            row[kCarrierKey] = row[kCarrierName].substr(0, 1);
        row[kCarrierPrice] = MoneyRule(row[kCarrierPrice]);
    }
    // The yes/no picture accepts both letters; only J is kept for yes.
    if (s.ExtraChargeFlag == "Y") s.ExtraChargeFlag = "J";
    s.ExtraChargeAmount = MoneyRule(s.ExtraChargeAmount);
    ApplyGeneralRule(general::kAmount25);
    ApplyGeneralRule(general::kAmount26);
}

void CarriersForm(const std::string& heading) {
    auto& s = S();
    OpenForm(Section(15), heading, 15, 72, "");
    frame::SetupMask(19, 2, 15, Repeat('l', 44));
    auto& m = frame::Mask();
    for (int r = 1; r <= kCarrierRows; ++r) {
        const auto& row = s.CarrierTable[r];
        // Each carrier takes three fields in a row: carrier 1 has fields 1-3, carrier 2 fields
        // 4-6. The extra fields start at 16, so this numbering holds for exactly five carriers.
        Field(3 * r - 2, "l", Section(16), row[kCarrierKey]);
        frame::PlaceField(3 * r - 2, r + 3, 12);
        Field(3 * r - 1, Repeat('l', 44), Section(17), row[kCarrierName]);
        frame::PlaceField(3 * r - 1, r + 3, 15);
        Field(3 * r, "##.@@", Section(18), row[kCarrierPrice]);
        frame::PlaceField(3 * r, r + 3, 63);
    }
    Field(16, "?", Section(19), s.ExtraChargeFlag);
    frame::PlaceField(16, 10, 42);
    Field(17, "#@.@@", Section(20), s.ExtraChargeAmount);
    frame::PlaceField(17, 10, 63);
    Field(18, "##@.@@", Section(36), s.GeneralSettings[general::kAmount25]);
    // This picture has one more digit than the one below, so it starts one column earlier and the
    // decimal points line up.
    frame::PlaceField(18, 12, 62);
    Field(19, "#@.@@", Section(36), s.GeneralSettings[general::kAmount26]);
    frame::PlaceField(19, 13, 63);
    RunForm();
    // Copies by position, so key, name and price must stay columns 0, 1 and 2 of the table.
    for (int r = 1; r <= kCarrierRows; ++r)
        for (int c = 0; c < 3; ++c) s.CarrierTable[r][c] = m.Values[3 * r - 2 + c];
    s.ExtraChargeFlag = m.Values[16];
    s.ExtraChargeAmount = m.Values[17];
    s.GeneralSettings[general::kAmount25] = m.Values[18];
    s.GeneralSettings[general::kAmount26] = m.Values[19];
    CloseForm();
    CarrierRules();
}

// Makes the count non-zero, starts tier 1 at 1 and forces the nine bounds to rise strictly.
// Entries 10 and 11 aren't touched. Returns true when something was changed; which may be null,
// else it receives a flag for the count (0) and for each tier.
bool CorrectTiers(std::array<std::string, 12>& tiers, std::array<bool, 10>* which) {
    std::array<bool, 10> corrected{};
    if (frame::Val(tiers[0]) == 0) {
        tiers[0] = "1";
        corrected[0] = true;
    }
    if (frame::Val(tiers[1]) != 1) {
        tiers[1] = "1";
        corrected[1] = true;
    }
    for (int t = 2; t <= 9; ++t) {
        // Compares with the bound as already corrected, so one change carries on upwards: 1, 50,
        // 20, 30 becomes 1, 50, 51, 52.
        const double previous = frame::Val(tiers[t - 1]);
        if (frame::Val(tiers[t]) <= previous) {
            tiers[t] = std::to_string(static_cast<long>(previous) + 1);
            corrected[t] = true;
        }
    }
    // A bound that cannot grow further in its field moves the ones before it down, so that all
    // nine keep rising and the form can be left.
    for (int t = 9; t >= 2; --t) {
        // Runs from the top down. If tier 8 is 99999, the first loop made tier 9 100000; here tier
        // 9 falls back to 99999 and tier 8 to 99998. Tier 1 stays at 1, as there is ample room for
        // nine bounds.
        const long limit = t == 9 ? kMaxTierBound : static_cast<long>(frame::Val(tiers[t + 1])) - 1;
        if (frame::Val(tiers[t]) > limit) {
            tiers[t] = std::to_string(limit);
            corrected[t] = true;
        }
    }
    if (which) *which = corrected;
    return std::find(corrected.begin(), corrected.end(), true) != corrected.end();
}

// Builds the note for the form, for example " CORRECTED: COUNT, TIER 2-4 ", or an empty string
// when nothing was corrected.
std::string TierCorrectionText(const std::array<bool, 10>& which) {
    std::string text;
    if (which[0]) text = frame::Text("ANZAHL", "COUNT");
    // Tiers as numbers and ranges: "TIER 1, 3-9".
    std::string tiers;
    for (int t = 1; t <= 9; ++t) {
        // Starts only at the first tier of a run; the rest of the run is covered by last. Flag 0
        // is the count, so it mustn't make tier 1 look like a continuation, hence the t > 1.
        if (!which[t] || (t > 1 && which[t - 1])) continue;
        int last = t;
        while (last < 9 && which[last + 1]) ++last;
        if (!tiers.empty()) tiers += ", ";
        tiers += std::to_string(t) + (last > t ? "-" + std::to_string(last) : "");
    }
    if (!tiers.empty())
        text += (text.empty() ? "" : ", ") + std::string(frame::Text("STAFFEL ", "TIER ")) + tiers;
    if (text.empty()) return text;
    return frame::Text(" KORRIGIERT: ", " CORRECTED: ") + text + " ";
}

// Shows the form until a pass needs no correction. A corrected pass comes back with the new
// numbers and a note saying which ones changed.
void TiersForm(const std::string& heading) {
    auto& tiers = S().TierTable;
    std::string note;  // what the last pass corrected, shown on the form that comes back
    for (bool again = true; again;) {
        OpenForm(Section(22), heading, kTierFormHeight, 40, Section(23));
        if (!note.empty()) frame::PrintBoxLine(kTierFormHeight - 1, 0, 0x74, note);
        frame::SetupMask(12, 1, 28, "#####");
        auto& m = frame::Mask();
        // Fields count from 1, the table from 0: field 1 is the tier count, fields 2-10 are the
        // bounds of tiers 1-9.
        for (int i = 1; i <= 12; ++i) m.Values[i] = tiers[i - 1];
        m.Pictures[1] = "#";
        m.Helps[1] = Section(24);
        // Leaves a blank row after the count and another before the two amounts: the fields stand
        // on row 2, rows 4-12 and rows 14-15.
        for (int i = 2; i <= 10; ++i) m.Rows[i] += 1;
        for (int i = 11; i <= 12; ++i) Field(i, "##.@@", Section(39), tiers[i - 1]), m.Rows[i] += 2;
        RunForm();
        for (int i = 1; i <= 12; ++i) tiers[i - 1] = m.Values[i];
        CloseForm();
        std::array<bool, 10> which{};
        again = CorrectTiers(tiers, &which);
        note = TierCorrectionText(which);
        // The amounts are brought into form only when the form is finally left.
        if (!again) {
            tiers[10] = MoneyRule(tiers[10]);
            tiers[11] = MoneyRule(tiers[11]);
        }
    }
}

// Trims the names and returns true when all are empty, which makes the form come back.
bool PriceListNameRule() {
    auto& lists = S().PriceLists;
    bool any = false;
    for (int l = 1; l <= kPriceListCount; ++l) {
        lists[l][0] = frame::TrimBoth(lists[l][0]);
        any = any || !lists[l][0].empty();
    }
    // The message is stored as the name of list 1, so the reopened form shows it in the first
    // field.
    if (!any) lists[1][0] = "MINDESTENS EIN EINTRAG !!!";
    return !any;
}

void PriceListNamesForm(const std::string& heading) {
    auto& lists = S().PriceLists;
    for (bool again = true; again;) {
        OpenForm(Section(25), heading, 13, 50, "");
        frame::SetupMask(kPriceListCount, 1, 2, Repeat('l', 44));
        auto& m = frame::Mask();
        // Entry 0 of a price list is its name; its prices by tier start at entry 1.
        for (int l = 1; l <= kPriceListCount; ++l) m.Values[l] = lists[l][0];
        RunForm();
        for (int l = 1; l <= kPriceListCount; ++l) lists[l][0] = m.Values[l];
        CloseForm();
        again = PriceListNameRule();
    }
}

void PriceForm(int list, const std::string& heading) {
    auto& s = S();
    // Keeps the number of lines between 1 and 9 whatever the table holds, so a count of 0 still
    // gives one line.
    const int tiers = std::clamp(static_cast<int>(frame::Val(s.TierTable[0])), 1, 9);
    // Bound and currency cut to their field widths, so that every line puts its amount at the
    // same column and the box fits the screen whatever RIGON.DAT holds.
    const std::string currency = frame::TrimBoth(s.GeneralSettings[general::kCurrency]).substr(0, 10);
    std::string text = "p";
    int field_col = 0, width = 0;
    for (int t = 1; t <= tiers; ++t) {
        std::string bound = frame::TrimBoth(s.TierTable[t]).substr(0, 5);
        // Right-aligns the bound in five columns: "50" gets three blanks in front.
        if (bound.size() < 5) bound.insert(0, 5 - bound.size(), ' ');
        const std::string before = "Staffel" + frame::Str(t) + " ab " + bound + " Stück = "_cp;
        // The blanks leave room for the five-character amount field and a space. The texts are
        // CP437, one byte per character, so size() counts screen columns.
        const std::string line = before + "      " + currency + "/Stück"_cp;
        field_col = 2 + static_cast<int>(before.size());
        width = std::max(width, static_cast<int>(line.size()) + 4);
        text += "2" + line + "|";
    }
    OpenForm(text, heading, tiers + 2, std::max(width, 44), "");
    frame::SetupMask(tiers, 0, field_col, "##.@@");
    auto& m = frame::Mask();
    for (int t = 1; t <= tiers; ++t) m.Values[t] = s.PriceLists[list][t];
    RunForm();
    // Only the tiers shown are written back; prices stored for tiers above the current count stay
    // as they were.
    for (int t = 1; t <= tiers; ++t) s.PriceLists[list][t] = MoneyRule(m.Values[t]);
    CloseForm();
}

void DiskColoursForm() {
    auto& colours = S().DiskColours;
    OpenForm("", "  Farben für 5¼ Zoll Disketten      Farben für 3½ Zoll Disketten  "_cp, 12, 68,
             Section(26));
    frame::SetupMask(kDiskColourCount, 0, 3, Repeat('L', 20));
    auto& m = frame::Mask();
    for (int i = 1; i <= kDiskColourCount; ++i) m.Values[i] = colours[i];
    // The second half forms the right-hand column: field 11 goes to row 1, beside field 1.
    for (int i = 11; i <= kDiskColourCount; ++i) frame::PlaceField(i, i - 10, 37);
    RunForm();
    // Fields come back padded with blanks to their width, so the names are trimmed before they are
    // stored.
    for (int i = 1; i <= kDiskColourCount; ++i) colours[i] = frame::TrimBoth(m.Values[i]);
    CloseForm();
}

}  // namespace setup
