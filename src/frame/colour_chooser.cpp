// The colour chooser of the forms: a box with the 256 attribute codes, each printed in its own
// colour, chosen by clicking its cell or by typing the code into an input line after Enter.
#include "frame/colour_chooser.h"

#include <string>

#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

constexpr int kClickScan = 251;  // key of a click on the grid
constexpr int kHeight = 20, kWidth = 68;
constexpr int kGridRow = 1, kGridCol = 3;  // box row and column of code 000
constexpr int kCell = 4;                   // "000" and a blank

bool TypedCode(int& code) {
    std::string text;
    Boxes().BoxTitle = std::string(1, '\x1f') + Text("FARBCODE", "COLOUR CODE");
    if (!InputLine(0, 0, "lll", text)) return false;
    const std::string t = TrimBoth(text);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = static_cast<int>(Val(t));
    if (value > 255) return false;
    code = value;
    return true;
}

}  // namespace

bool ChooseColour(int& code) {
    auto& f = F();
    Boxes().BoxTitle = "O"_cp + Text("BITTE EINEN FARBCODE WÄHLEN"_cp, "PLEASE CHOOSE A COLOUR CODE");
    OpenBox(0, 0, kHeight, kWidth, 0x70, 4);
    const WindowRect box = f.Windows[Boxes().BoxLevel];
    const int top = box.top + kGridRow, left = box.left + kGridCol;
    for (int c = 0; c < 256; ++c)
        kit::PrintAt(top + c / 16, left + (c % 16) * kCell, ZeroPad(c, 3),
                     ColourFor(c, c == 0x70 ? 0x07 : 0x70));
    PrintHotkeyText(kHeight - 2,
                    Text(" @RETURN@ = EINGABE                                    @ESC@ = ABBRUCH ",
                         " @RETURN@ = INPUT                                      @ESC@ = CANCEL "),
                    0x70, 0x7F);
    const int fields_before = kit::MouseFieldCount();
    kit::MouseFieldAdd(top, left, top + 15, left + 16 * kCell - 1, 0, kClickScan);

    bool chosen = false;
    for (;;) {
        WaitForKey(kit::key::kEsc + kit::key::kReturn + kit::key::Ext(kClickScan));
        if (f.LastKey == kit::key::kEsc) break;
        if (f.LastKey == kit::key::kReturn) {
            if (TypedCode(code)) {
                chosen = true;
                break;
            }
            kit::Bell();
            continue;
        }
        int row = 0, col = 0;
        kit::MouseTextPos(row, col);
        const int r = row - top, c = (col - left) / kCell;
        if (r >= 0 && r < 16 && col >= left && c < 16) {
            code = r * 16 + c;
            chosen = true;
            break;
        }
    }
    kit::MouseFieldSetCount(fields_before);
    CloseBox();
    return chosen;
}

}  // namespace frame
