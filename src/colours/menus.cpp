// The pull-downs of the main bar. Left and Right in a pull-down move the bar's column (the
// pop-up menu does that and puts Return into the keyboard buffer), so each pull-down takes
// those two keys as extra ending keys.
#include "colours/menus.h"

#include <string>

#include "colours/editor.h"
#include "colours/load_save.h"
#include "colours/pickers.h"
#include "colours/preview.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/popup.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace colours {

namespace {

constexpr int kTop = 2;

// Opens a pull-down or sub-menu; false after Escape (the box is closed then).
bool Pull(int top, int left, int level, const std::string& items, int& selection, bool bar_keys) {
    frame::Menu().MenuItems = items;
    frame::Menu().MenuExtraKeys = bar_keys ? kit::key::kLeft + kit::key::kRight : "";
    frame::PopupMenu(top, left, level, selection);
    return frame::Menu().MenuResult != kit::key::ascii::kEsc;
}

// Closes the open menu boxes and shows the changed colours.
void Redraw(int boxes) {
    for (int i = 0; i < boxes; ++i) frame::CloseBox();
    DrawPreview();
}

}  // namespace

void ResetToDefault() {
    frame::F().ColourBlock = Ed().DefaultBlock;
    TakeShadows();
}

bool FileMenu(int column) {
    auto& ed = Ed();
    int sel = ed.Settings[kFileChoice];
    if (!Pull(kTop, column, 1, ed.FileMenu, sel, true)) return false;
    ed.Settings[kFileChoice] = sel;
    frame::CloseBox();
    if (sel == 1 ? LoadBlock() : SaveBlock()) DrawPreview();
    return true;
}

bool ColoursMenu(int column) {
    auto& ed = Ed();
    int set = ed.Settings[kSetChoice];
    if (!Pull(kTop, column, 1, ed.SetMenu, set, true)) return false;
    ed.Settings[kSetChoice] = set;
    if (set == 7) {
        ResetToDefault();
        Redraw(1);
        return true;
    }
    int element = ed.CurrentElement;
    const int sub_top = frame::Menu().SubMenuTop, sub_left = frame::Menu().SubMenuLeft;
    if (!Pull(sub_top, sub_left, 2, ed.ElementMenu, element, false)) {
        frame::CloseBox();
        return true;
    }
    ed.CurrentElement = element;
    const frame::WindowRect menu = frame::F().Windows[frame::Boxes().BoxLevel];
    // The set menu's items are the sets in their order, the element menu's the elements.
    const int block_set = set - 1, block_element = element - 1;
    const int offset = formats::BlockElementAt(block_set, block_element);
    if (block_set == formats::kBarSet &&
        (block_element < formats::kTextColour || block_element > formats::kBarColour)) {
        // The bar draws no box: of its set only text, hot-key and bar colour are used.
    } else if (block_element == formats::kFrameStyle) {
        FrameStylePicker(offset);
    } else {
        ColourPicker(offset, menu.top, menu.left + menu.width + 1);
    }
    Redraw(2);
    return true;
}

bool ShadowsMenu(int column) {
    auto& ed = Ed();
    int item = ed.Settings[kShadowChoice];
    if (!Pull(kTop, column, 1, ed.ShadowMenu, item, true)) return false;
    ed.Settings[kShadowChoice] = item;
    // Value menu item n gives: side n - 1, width n, colour n + 6.
    static const int kOffset[] = {-1, 0, 6};
    static const int kShadowByte[] = {formats::kBlockShadowSide, formats::kBlockShadowWidth,
                                      formats::kBlockShadowAttribute};
    if (item < 1 || item > 3) {
        frame::CloseBox();
        return true;
    }
    const std::string* values[] = {&ed.SideMenu, &ed.WidthMenu, &ed.ColourMenu};
    const int byte = kShadowByte[item - 1];
    int value = BlockByte(byte) - kOffset[item - 1];
    const int sub_top = frame::Menu().SubMenuTop, sub_left = frame::Menu().SubMenuLeft;
    if (!Pull(sub_top, sub_left, 2, *values[item - 1], value, false)) {
        frame::CloseBox();
        return true;
    }
    SetBlockByte(byte, value + kOffset[item - 1]);
    TakeShadows();
    Redraw(2);
    return true;
}

void ShowManual() {
    frame::ReadTextFile(frame::F().ProgramDir + "HANDBUCH.BIN", "ANLEITUNG / HANDBUCH");
}
void ShowOrderForm() {
    frame::ReadTextFile(frame::F().ProgramDir + "BESTELLE.BIN", "BESTELLSCHEIN");
}

bool InfoMenu(int column) {
    auto& ed = Ed();
    std::string items = ed.InfoMenu;
    if (kit::IsVGA())
        items += "≡|225 Zeilen-Modus (CGA)|550 Zeilen-Modus (VGA)|"_cp;
    else if (kit::IsEGA())
        items += "≡|225 Zeilen-Modus (CGA)|443 Zeilen-Modus (EGA)|"_cp;
    int sel = ed.Settings[kInfoChoice];
    if (!Pull(kTop, column, 1, items, sel, true)) return false;
    ed.Settings[kInfoChoice] = sel;
    const int result = frame::Menu().MenuResult;
    frame::CloseBox();
    if (result == 'A') {
        ShowManual();
    } else if (result == 'B') {
        ShowOrderForm();
    } else if (result == '2' || result == '4' || result == '5') {
        std::string saved = kit::ScreenSave(1, 1, frame::F().ScreenRows, 80);
        SwitchScreenLines(result == '2' ? 25 : result == '4' ? 43 : 50);
        kit::ScreenRestore(1, 1, saved);
        kit::MouseRange(1, 1, frame::F().ScreenRows, 80);
    }
    DrawPreview();
    return true;
}

}  // namespace colours
