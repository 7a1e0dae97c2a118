// The rules that normalise the settings after an editor form: one rule per general setting,
// the title group, the colour rule and the money rule. They work on the text of the values,
// as the values are stored.
#include "setup/field_rules.h"

#include "frame/state.h"
#include "setup/numbers.h"
#include "setup/settings.h"

namespace setup {

namespace {

// The search goes on behind the inserted text, so a replacement that contains from is not replaced
// again. from must not be empty, as an empty text is found at every position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

std::string RemoveChars(const std::string& s, const std::string& chars) {
    std::string out;
    for (char c : s)
        if (chars.find(c) == std::string::npos) out += c;
    return out;
}

// Takes off one backslash at most: "C:\DATA\" becomes "C:\DATA".
std::string DropTrailingBackslash(const std::string& s) {
    if (!s.empty() && s.back() == '\\') return s.substr(0, s.size() - 1);
    return s;
}

// A one-character switch: a value that is one of from becomes to.
void Switch(std::string& v, const std::string& from, const std::string& to, bool blank_too) {
    // Longer values pass unchanged, even if they consist of listed characters; blank means empty
    // or exactly one space.
    bool blank = v.empty() || v == " ";
    if ((v.size() == 1 && from.find(v[0]) != std::string::npos) || (blank_too && blank)) v = to;
}

}  // namespace

std::string ColourRule(const std::string& text, int default_code) {
    double v = frame::Val(text);
    // The range is tested before the cast, so a huge number never reaches the conversion to int;
    // -1 marks it as unusable.
    int code = (v >= 0 && v <= 255) ? static_cast<int>(v) : -1;
    // The high four bits are the background, the low four the foreground. 119 is 0x77, equal
    // halves, so the default is taken; 112 is 0x70 and stays. default_code itself is not checked.
    if (code < 0 || (code >> 4) == (code & 15) || code == 124) code = default_code;
    std::string digits = std::to_string(code);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits;
}

std::string MoneyRule(const std::string& text) {
    if (frame::TrimBoth(text).empty()) return " 0.00";
    std::string s = text;
    // Units typed from the left ("5 .  ") stand at the point, where the field shows units, so
    // that the amount reads as it was meant (" 5.00").
    const std::size_t point = s.find('.');
    if (point != std::string::npos) {
        std::string units = s.substr(0, point);
        // Only digits and blanks are moved; a sign or letter before the point leaves the units as
        // typed.
        if (units.find_first_not_of("0123456789 ") == std::string::npos) {
            std::erase(units, ' ');
            // Puts the removed blanks back in front, so the point keeps its column: "5 .  "
            // becomes " 5.  ", and the last replacement below makes it " 5.00".
            s.replace(0, point, std::string(point - units.size(), ' ') + units);
        }
    }
    // Needs two blanks before the point: "  .50" becomes " 0.50" at the same length.
    ReplaceAll(s, "  .", " 0.");
    ReplaceAll(s, ".  ", ".00");
    return s;
}

// v refers to the stored setting, so every assignment below changes it at once. True is returned
// only where the user should see the correction; the other rules correct silently.
bool ApplyGeneralRule(int n) {
    if (n < 0 || n >= kGeneralCount) return false;
    auto& g = S().GeneralSettings;
    std::string& v = g[n];
    switch (n) {
        case general::kCatalogDrive:
            // The comparison is exact, so "c:" is replaced by "A:" too.
            if (v != "A:" && v != "B:" && v != "C:" && v != "D:") {
                v = "A:";
                return true;
            }
            return false;
        case general::kEditorCommand:
            // Trimmed first, so that a backslash followed by blanks is still the last character.
            v = DropTrailingBackslash(frame::TrimBoth(v));
            if (v.empty()) {
                v = "EDIT";
                return true;
            }
            return false;
        case general::kIssueLine:
            v = frame::TrimBoth(v);
            return false;
        case general::kShortName:
            v = frame::TrimBoth(RemoveChars(v, ".,;:*?\\/ "));
            return false;
        case general::kFillCharacter:
            for (char& c : v) {
                // Without the unsigned cast a signed char could never equal 255.
                unsigned char u = static_cast<unsigned char>(c);
                if (u == 0 || u == 10 || u == 13 || u == 26 || u == 124 || u == 127 || u == 255)
                    c = static_cast<char>(0xB0);  // light shade
            }
            return false;
        case general::kFillColour:
            v = ColourRule(v, 112);
            return false;
        case general::kFrameStyle:
            // Leaves 1 and 2 as they are; 0, 3 to 9 and a blank become 1.
            Switch(v, "34567890", "1", true);
            return false;
        case general::kScreenColour:
            v = ColourRule(v, 78);
            return false;
        case general::kSwitch22:
            // This compares text, not numbers: "3" and any letter sort behind "2" and become "2",
            // while an empty value stays.
            if (v > "2") v = "2";
            return false;
        case general::kProgramFile:
            v = RemoveChars(v, " ");
            return false;
        case general::kSwitch24:
            Switch(v, "23456789", "1", false);
            return false;
        case general::kAmount25:
        case general::kAmount26:
            v = MoneyRule(v);
            return false;
        case general::kYesNoSwitch:
            if (v == "Y") v = "J";
            return false;
        case general::kOrderMode:
            Switch(v, "3456789", "1", false);
            // The copy is taken after the correction, so MarkUnavailableItems works with the mode
            // as stored.
            S().OrderMode = IntOf(v);
            return false;
        case general::kScrambleFlag:
            Switch(v, "23456789", "1", false);
            // RigonMain hands this copy to the unattended conversion, so it has to follow the
            // setting.
            S().ScrambleFlag = IntOf(v);
            return false;
        case general::kSwitch30:
            Switch(v, "3456789", "0", true);
            return false;
        case general::kCatalogDirectory:
            // Dropping one backslash and adding one gives "KAT" and "KAT\" the same form "KAT\";
            // an empty value becomes "\".
            v = DropTrailingBackslash(frame::TrimBoth(v)) + "\\";
            return false;
        case general::kCurrency:
            v = frame::TrimBoth(v);
            if (v.empty()) v = "DM";
            return false;
        case general::kAddressAlignment:
            if (v != "L" && v != "R") {
                v = "L";
                return true;
            }
            return false;
        case general::kScreenColour1:
            v = ColourRule(v, 31);
            return false;
        case general::kScreenColour2:
            v = ColourRule(v, 30);
            return false;
        default:
            // Control characters and the bar drop out. The unsigned cast keeps codes from 128 up,
            // such as the umlauts of code page 437; only the right end is trimmed, so an indent
            // survives.
            if (n >= general::kFreeTextLines && n < general::kFreeTextLines + general::kFreeTextLineCount) {
                std::string out;
                for (char c : v)
                    if (static_cast<unsigned char>(c) >= 32 && c != '|') out += c;
                v = frame::TrimRight(out);
            }
            return false;  // setting 8, the order-form lines and switch 34 keep their text
    }
}

bool ApplyGeneralRules() {
    bool again = false;
    // The call stands left of the "||" on purpose: the other way round, the first rule that
    // returns true would keep all later ones from running.
    for (int n = 0; n < kGeneralCount; ++n) again = ApplyGeneralRule(n) || again;
    return again;
}

void ApplyTitleRules() {
    auto& t = S().CatalogTitle;
    t[0] = frame::TrimBoth(t[0]);
    if (t[0].empty()) t[0] = "KATALOG-SYSTEM";
    t[1] = ColourRule(t[1], 52);
    t[2] = ColourRule(t[2], 62);
}

}  // namespace setup
