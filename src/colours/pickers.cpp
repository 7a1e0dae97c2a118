// The frame-style and colour pickers. Both are drawn in set 3's colours and register mouse
// fields; a click arrives through the key wait as the field's key.
#include "colours/pickers.h"

#include <algorithm>
#include <string>

#include "colours/editor.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace colours {

namespace {

constexpr int kGridScan = 0xFD;  // key of a click on the colour grid
constexpr int kPickerSet = 3;    // the pickers draw in the third level's colours

int Set3(formats::BlockElement element) {
    return BlockByte(formats::BlockElementAt(kPickerSet, element));
}

void OpenSet3Box(int top, int left, int height, int width, const std::string& title) {
    frame::Boxes().BoxTitle = title;
    frame::OpenBox(top, left, height, width, frame::ColourFor(Set3(formats::kFrameColour), 0x70),
                   Set3(formats::kFrameStyle));
}

}  // namespace

bool FrameStylePicker(int offset) {
    const int height = 13, width = 59;
    OpenSet3Box(3, 11, height, width,
                std::string(1, static_cast<char>(Set3(formats::kTitleColour))) + " RAHMENART 0-9 / ESC "_cp);
    const frame::WindowRect w = frame::F().Windows[frame::Boxes().BoxLevel];
    const int fields_before = kit::MouseFieldCount();
    for (int style = 0; style <= 9; ++style) {
        int row = w.top + 2 + (style / 5) * 5;
        int col = w.left + 3 + (style % 5) * 11;
        kit::DrawBox(row, col, 4, 9, frame::ColourFor(Set3(formats::kTextColour), 0x07), style, 0, 1);
        kit::PrintAt(row + 1, col + 4, std::string(1, static_cast<char>('0' + style)),
                     frame::ColourFor(Set3(formats::kHotkeyColour), 0x0F));
        kit::MouseFieldAdd(row, col, row + 3, col + 8, '0' + style, 0);
    }
    frame::WaitForKey("0123456789" + kit::key::kEsc);
    kit::MouseFieldSetCount(fields_before);
    const std::string k = frame::F().LastKey;
    bool stored = k.size() == 1 && k[0] >= '0' && k[0] <= '9';
    if (stored) SetBlockByte(offset, k[0] - '0');
    frame::CloseBox();
    return stored;
}

bool ColourPicker(int offset, int near_top, int near_left) {
    auto& f = frame::F();
    const int height = 18, width = 42;
    int top = 3, left = 30;
    if (f.ScreenRows > 25) {
        top = std::clamp(near_top, 2, std::max(2, f.ScreenRows - height));
        left = std::clamp(near_left, 1, 80 - width - f.ShadowWidth);
    }
    OpenSet3Box(top, left, height, width,
                std::string(1, static_cast<char>(Set3(formats::kTitleColour))) + "(RETURN=Eingabe)");
    const frame::WindowRect w = f.Windows[frame::Boxes().BoxLevel];
    const int grid_top = w.top + 1, grid_left = w.left + 1;
    for (int fore = 0; fore < 16; ++fore)
        for (int back = 0; back < 8; ++back) {
            int value = 16 * back + fore;
            kit::PrintAt(grid_top + fore, grid_left + 5 * back, " " + frame::ZeroPad(value, 3) + " ",
                         kit::ColorAttr(fore, back));
        }
    const int fields_before = kit::MouseFieldCount();
    kit::MouseFieldAdd(grid_top, grid_left, grid_top + 15, grid_left + 39, 0, kGridScan);
    frame::WaitForKey(kit::key::kReturn + kit::key::kEsc + kit::key::Ext(kGridScan));
    kit::MouseFieldSetCount(fields_before);
    const std::string k = f.LastKey;
    int value = -1;
    if (k == kit::key::Ext(kGridScan)) {
        int row = 0, col = 0;
        kit::MouseTextPos(row, col);
        int fore = row - grid_top, back = (col - grid_left) / 5;
        if (fore >= 0 && fore < 16 && back >= 0 && back < 8) value = 16 * back + fore;
    } else if (k == kit::key::kReturn) {
        for (;;) {
            std::string text;
            frame::Boxes().BoxTitle =
                "\x1e"
                "FARBE";
            if (!frame::InputLine(0, 0, "#####", text)) break;
            double v = frame::Val(text);
            if (v >= 1 && v <= 127) {
                value = static_cast<int>(v);
                break;
            }
        }
    }
    if (value >= 0) SetBlockByte(offset, value);
    frame::CloseBox();
    return value >= 0;
}

}  // namespace colours
