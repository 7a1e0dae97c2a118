// Drawing the preview and the main bar. The sample pull-downs are real pop-up menus: Return is
// put into the keyboard buffer before each is drawn, so it ends at once with its bar on the
// third item, and the box's saved background is then dropped so the menu stays on screen.
#include "colours/preview.h"

#include "colours/editor.h"
#include "formats/capitals.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/popup.h"
#include "frame/state.h"
#include "screenkit/kit.h"

namespace colours {

namespace {

// Attribute bytes of the bar: text, hot key, selection bar of the bar's set, or of the
// monochrome set on a monochrome display.
struct BarColours {
    int text, hotkey, bar;
};

BarColours BarSet() {
    const int set = frame::F().MonoDisplay == 1 ? formats::kMonoSet : formats::kBarSet;
    return {BlockByte(formats::BlockElementAt(set, formats::kTextColour)),
            BlockByte(formats::BlockElementAt(set, formats::kHotkeyColour)),
            BlockByte(formats::BlockElementAt(set, formats::kBarColour))};
}

// Prints text with its "@" pairs: the marked characters in hotkey, the rest in normal.
void PrintMarked(int row, int col, const std::string& text, int normal, int hotkey) {
    bool marked = false;
    for (char ch : text) {
        if (ch == '@') {
            marked = !marked;
            continue;
        }
        kit::PrintAt(row, col++, std::string(1, ch), marked ? hotkey : normal);
    }
}

std::string Plain(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != '@') out += ch;
    return out;
}

}  // namespace

std::vector<BarItem> ParseBar(const std::string& bar_text) {
    std::vector<BarItem> items;
    int column = 1;
    std::size_t i = 0;
    while (i < bar_text.size()) {
        std::size_t open = bar_text.find('@', i);
        if (open == std::string::npos) break;
        std::size_t close = bar_text.find('@', open + 1);
        if (close == std::string::npos) break;
        // The item runs from the blank before its "@" to the blank before the next item's "@".
        std::size_t start = open > i && bar_text[open - 1] == ' ' ? open - 1 : open;
        std::size_t next = bar_text.find('@', close + 1);
        std::size_t end = next == std::string::npos ? bar_text.size() : next;
        if (next != std::string::npos && end > close + 1 && bar_text[end - 1] == ' ') --end;
        column += static_cast<int>(Plain(bar_text.substr(i, start - i)).size());
        BarItem item;
        item.text = bar_text.substr(start, end - start);
        item.column = column;
        item.hotkey = close > open + 1 ? formats::Upper(bar_text.substr(open + 1, 1))[0] : 0;
        items.push_back(item);
        column += static_cast<int>(Plain(item.text).size());
        i = end;
    }
    return items;
}

void DrawMainBar(const std::vector<BarItem>& items, int current) {
    BarColours c = BarSet();
    kit::FillBox(1, 1, 1, 80, ' ', c.text);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const BarItem& it = items[k];
        PrintMarked(1, it.column, it.text, c.text, c.hotkey);
        if (static_cast<int>(k) + 1 == current)
            kit::SetAttrBox(1, it.column, 1, static_cast<int>(Plain(it.text).size()), c.bar);
    }
}

int PreviewRow() {
    return 15;
}

void DrawPreview() {
    auto& f = frame::F();
    kit::FillBox(1, 1, f.ScreenRows, 80, 0xB1, frame::ColourFor(0x13, 0x07));
    const int row = PreviewRow();
    BarColours c = BarSet();
    const std::string bar =
        "      @E@rste  Ebene      @Z@weite Ebene      @D@ritte Ebene      @V@ierte Ebene  ";
    kit::FillBox(row, 1, 1, 80, ' ', c.text);
    PrintMarked(row, 1, bar, c.text, c.hotkey);
    kit::SetAttrBox(row, 6, 1, 14, c.bar);
    for (int level = 1; level <= 4; ++level) {
        frame::Menu().MenuItems = " Textfarbe|HHotkeyfarbe| Balkenfarbe|@Sperrfarbe|";
        frame::Menu().MenuExtraKeys.clear();
        kit::KeyStuff(kit::key::Pair(kit::key::kReturn));
        int selection = 3;
        frame::PopupMenu(row + 1, 7 + 18 * (level - 1), level, selection);
        auto& b = frame::Boxes();
        if (b.BoxLevel > 0) {
            b.SavedAreas[b.BoxLevel].clear();
            --b.BoxLevel;
            frame::SelectWindow(b.BoxLevel);
        }
    }
}

}  // namespace colours
