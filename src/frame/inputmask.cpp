// The forms' input mask: the field lists set up in the open box, the run of the kit's
// multi-field input with the status line, the help topic, the field help boxes and the colour
// chooser, and the blank stand-in of free-text lines.
#include "frame/inputmask.h"

#include <algorithm>

#include "frame/boxes.h"
#include "frame/colour_chooser.h"
#include "frame/help.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

MaskState g_mask;

constexpr char kBlankStandIn = '\xff';

std::string RightAligned3(int code) {
    std::string s = std::to_string(code);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

void FieldHelp(int i) {
    auto& m = g_mask;
    if (m.Helps[i] == kColourHelp) {
        int code = static_cast<int>(Val(m.Values[i]));
        if (ChooseColour(code)) m.Values[i] = RightAligned3(code);
        return;
    }
    FieldHelpBox(m.Rows[i], m.Cols[i], m.Helps[i]);
}

}  // namespace

MaskState& Mask() {
    return g_mask;
}

void ResetMask() {
    g_mask = MaskState{};
}

void SetupMask(int count, int row_base, int col_base, const std::string& picture) {
    auto& m = g_mask;
    const WindowRect box = F().Windows[Boxes().BoxLevel];
    m.Count = count;
    m.Rows.assign(count + 1, 0);
    m.Cols.assign(count + 1, 0);
    m.Pictures.assign(count + 1, picture);
    m.Values.assign(count + 1, "");
    m.Helps.assign(count + 1, Boxes().BoxText);
    Boxes().BoxText.clear();
    for (int i = 1; i <= count; ++i) {
        m.Rows[i] = box.top + row_base + i;
        m.Cols[i] = box.left + col_base;
    }
    m.Current = 1;
    ++m.FormsShown;
}

void PlaceField(int i, int box_row, int box_col) {
    const WindowRect box = F().Windows[Boxes().BoxLevel];
    g_mask.Rows[i] = box.top + box_row;
    g_mask.Cols[i] = box.left + box_col;
}

int RunMask(const std::string& status) {
    auto& m = g_mask;
    auto& f = F();
    const int bottom = f.ScreenRows;
    const std::string saved = kit::ScreenSave(bottom, 1, 1, 80);
    std::string line = status.substr(0, 80);
    line.resize(80, ' ');
    kit::PrintAt(bottom, 1, line, ColourFor(12, 0x07));

    int result = kit::key::ascii::kEsc;
    for (;;) {
        kit::FieldInputExitKeys(kit::key::kF1 + kit::key::kShiftF1);
        std::string keycode;
        InputFields(m.Count, m.Current, m.Rows, m.Cols, m.Pictures, m.Values, keycode, ColourFor(0x1E, 0x07),
                    ColourFor(0x70, 0x70));
        if (keycode == kit::key::kReturn || keycode == kit::key::kEsc) {
            result = static_cast<unsigned char>(keycode[0]);
            break;
        }
        if (keycode == kit::key::kF1) {
            ShowHelp(Text("EINGABE.HIL", "INPUTS.HEL"));
        } else if (keycode == kit::key::kShiftF1) {
            if (m.Current >= 1 && m.Current <= m.Count) FieldHelp(m.Current);
        }
    }
    kit::ScreenRestore(bottom, 1, saved);
    return result;
}

void EndMask() {
    auto& m = g_mask;
    m.Count = 0;
    m.Rows.clear();
    m.Cols.clear();
    m.Pictures.clear();
    m.Values.clear();
    m.Helps.clear();
}

std::string BlanksShown(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ' ', kBlankStandIn);
    return s;
}

std::string BlanksBack(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), kBlankStandIn, ' ');
    return s;
}

void FieldHelpBox(int field_row, int field_col, const std::string& help) {
    if (help.size() < 2) {
        kit::Bell();
        return;
    }
    const std::string body = help.substr(1);
    int lines = 0, longest = 0;
    for (std::size_t start = 0, bar; (bar = body.find('|', start)) != std::string::npos; start = bar + 1) {
        ++lines;
        longest = std::max(longest, static_cast<int>(bar - start));  // placing digit included
    }
    const int height = lines + 4;
    const int width = std::clamp(longest + 4, 20, 78);
    int top = field_row + 1;
    if (top + height - 1 > F().ScreenRows) top = F().ScreenRows - height + 1;
    top = std::max(top, 1);
    int left = std::clamp(field_col, 2, 80 - width);
    std::string text = help;  // colour, an empty line, the help lines, an empty line
    text.insert(1, "0|");
    text += "0|";
    Boxes().BoxText = text;
    Boxes().BoxButtons = "1";
    OpenBox(top, left, height, width, static_cast<unsigned char>(help[0]), 4);
}

}  // namespace frame
