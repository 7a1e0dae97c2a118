// The pop-up menu shared by all programs: draws the items in the colours of a menu level,
// moves the selection bar over the selectable items only, and ends on Return, a hot key, a
// click, Escape or one of the caller's extra keys.
#include "frame/popup.h"

#include <algorithm>
#include <vector>

#include "formats/capitals.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/help.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

// One state serves all menus, so a menu opened later overwrites the results of an earlier one; a
// caller must read them before opening the next.
MenuState g_menu;

// Key character of items that cannot be chosen.
constexpr unsigned char kNotSelectable = 255;
// Scan code of the mouse zone over the item rows; the click position says which row.
constexpr int kClickScan = 0xFE;

// All but frame_type are screen attributes; frame_type goes to OpenBox as the style of the frame.
struct Colours {
    int frame_type, box, item, hotkey, bar, disabled;
};

// The level is clamped to the sets of the colour block, and a position past the end of a short
// block gives 0x07 instead of reading outside the string.
Colours LevelColours(int level) {
    if (F().MonoDisplay == 1) level = formats::kMonoSet;
    level = std::clamp(level, 0, formats::kBlockSetCount - 1);
    auto byte = [&](int element) {
        const auto pos = static_cast<std::size_t>(formats::BlockElementAt(level, element));
        return pos < F().ColourBlock.size() ? static_cast<unsigned char>(F().ColourBlock[pos]) : 0x07;
    };
    return Colours{byte(formats::kFrameStyle),   byte(formats::kFrameColour), byte(formats::kTextColour),
                   byte(formats::kHotkeyColour), byte(formats::kBarColour),   byte(formats::kDisabledColour)};
}

struct Item {
    unsigned char key;        // in capitals; kNotSelectable for separators and disabled items
    unsigned char line_char;  // separator character, 0 for other items
    bool disabled;
    std::string text;  // without the key character
};

// An item counts only once its closing "|" is found: "AOpen|BSave" yields one item, and "BSave" is
// dropped. An empty field still makes an item, with blank text and the key ' ', which can be
// chosen but has no hot key.
std::vector<Item> ParseItems(const std::string& list) {
    std::vector<Item> items;
    std::size_t start = 0;
    for (std::size_t bar = list.find('|'); bar != std::string::npos; bar = list.find('|', start)) {
        std::string field = list.substr(start, bar - start);
        start = bar + 1;
        Item it{' ', 0, false, ""};
        if (!field.empty()) {
            it.key = static_cast<unsigned char>(field[0]);
            it.text = field.substr(1);
        }
        if (IsSeparatorKey(it.key)) {
            it.line_char = it.key;
            it.key = kNotSelectable;
            it.text.clear();
        } else if (it.key == '@') {
            it.disabled = true;
            it.key = kNotSelectable;
        } else {
            // Stored in capitals because a typed key is raised to capitals too before the two are
            // compared.
            it.key = static_cast<unsigned char>(formats::Upper(std::string(1, static_cast<char>(it.key)))[0]);
        }
        items.push_back(std::move(it));
    }
    return items;
}

bool Selectable(const Item& it) {
    return it.key != kNotSelectable;
}

// Position of the hot-key mark in the text: the first occurrence of the key character as
// written, else in either case; npos when the text lacks it.
std::size_t HotkeyPos(const std::string& text, unsigned char key) {
    // With key 'A', "an Apple" is marked at position 3, where the capital stands, while "Save" has
    // no 'A' and is marked at position 1 through its capitals.
    std::size_t p = text.find(static_cast<char>(key));
    if (p != std::string::npos) return p;
    std::string up = formats::Upper(text);
    return up.find(static_cast<char>(key));
}

struct Box {
    int top, left, width;  // width: the longest item text
};

// The index counts from 1, so item 1 falls on the row below the top frame line. The whole inner
// row is reprinted, padded with blanks, which also wipes the selection bar from it.
void DrawItem(const Box& b, const Colours& c, const std::vector<Item>& items, int index) {
    const Item& it = items[index - 1];
    int row = b.top + index;
    int col = b.left + 1;
    if (it.line_char != 0) {
        kit::PrintAt(row, col, std::string(b.width + 2, static_cast<char>(it.line_char)), c.box);
        return;
    }
    std::string shown = " " + it.text;
    shown.resize(b.width + 2, ' ');
    if (it.disabled) {
        kit::PrintAt(row, col, shown, c.disabled);
        return;
    }
    kit::PrintAt(row, col, shown, c.item);
    // An item without a hot key has ' ' as its key; searching for that would mark the first blank
    // in the text.
    std::size_t p = it.key == ' ' ? std::string::npos : HotkeyPos(it.text, it.key);
    if (p != std::string::npos)
        kit::PrintAt(row, col + 1 + static_cast<int>(p), it.text.substr(p, 1), c.hotkey);
}

int Wrap(int selection, int count) {
    if (selection > count) return 1;
    if (selection < 1) return count;
    return selection;
}

// The next selectable item from start in the direction step (+1 / -1), start included,
// wrapping around; start itself when nothing is selectable.
int NextSelectable(const std::vector<Item>& items, int start, int step) {
    // At most n items are looked at, so the loop ends even when the menu holds nothing but
    // separators and disabled items.
    int n = static_cast<int>(items.size());
    int s = Wrap(start, n);
    for (int i = 0; i < n; ++i, s = Wrap(s + step, n))
        if (Selectable(items[s - 1])) return s;
    return Wrap(start, n);
}

}  // namespace

MenuState& Menu() {
    return g_menu;
}
void ResetMenu() {
    g_menu = MenuState{};
}

bool IsSeparatorKey(unsigned char key) {
    static const std::string kSeparators = "-=─═≡∙·■"_cp;
    return kSeparators.find(static_cast<char>(key)) != std::string::npos;
}

void PopupMenu(int top, int left, int level, int& selection) {
    MenuState& m = g_menu;
    selection = std::max(selection, 1);
    // Taken before the bar skips to a selectable item, so Escape gives back the caller's own
    // number, raised to 1 if it was lower.
    const int start_selection = selection;
    const Colours c = LevelColours(level);
    std::vector<Item> items = ParseItems(m.MenuItems);
    const std::vector<std::string> extra_keys = kit::KeysOfPairs(m.MenuExtraKeys);
    // Emptied before the early return below as well, so that no later menu inherits items or extra
    // keys from this call.
    m.MenuItems.clear();
    m.MenuExtraKeys.clear();
    // An empty list reports Escape without opening a box, so there is none to close and the
    // sub-menu position is simply the one passed in.
    if (items.empty()) {
        m.MenuResult = kit::key::ascii::kEsc;
        m.MenuText.clear();
        m.SubMenuTop = top;
        m.SubMenuLeft = left;
        F().EscChar = "\x1b";
        return;
    }
    const int count = static_cast<int>(items.size());
    int width = 0;
    for (const Item& it : items) width = std::max(width, static_cast<int>(it.text.size()));

    OpenBox(top, left, count + 2, width + 4, c.box, c.frame_type);
    // The position is read back from the window record, so that drawing, click rows and the
    // sub-menu position all follow the box where it stands.
    const WindowRect& w = F().Windows[Boxes().BoxLevel];
    const Box b{w.top, w.left, width};
    for (int i = 1; i <= count; ++i) DrawItem(b, c, items, i);
    const int fields_before = kit::MouseFieldCount();
    kit::MouseFieldAdd(b.top + 1, b.left + 1, b.top + count, b.left + width + 2, 0, kClickScan);

    std::string allowed = kit::key::kHome + kit::key::kUp + kit::key::kEnd + kit::key::kDown +
                          kit::key::kEsc + kit::key::kReturn + kit::key::kF1 + kit::key::Ext(kClickScan);
    for (const std::string& k : extra_keys) allowed += k;
    for (const Item& it : items) {
        if (!Selectable(it) || it.key == ' ') continue;
        std::string k(1, static_cast<char>(it.key));
        allowed += k;
        // Adding 32 gives the small letter for ASCII capitals alone ('S' 83 becomes 's' 115),
        // hence the range test.
        if (it.key >= 'A' && it.key <= 'Z') allowed += static_cast<char>(it.key + 32);
    }

    selection = NextSelectable(items, selection, +1);
    std::string ending;
    for (;;) {
        selection = Wrap(selection, count);
        kit::SetAttrBox(b.top + selection, b.left + 1, 1, width + 2, c.bar);
        WaitForKey(allowed);
        const std::string k = F().LastKey;
        const bool is_extra = std::find(extra_keys.begin(), extra_keys.end(), k) != extra_keys.end();
        // Tested before the moving keys, so an extra key that is also one of those ends the menu
        // instead of moving the bar.
        if (k == kit::key::kEsc || is_extra) {
            ending = k;
            break;
        }
        if (k == kit::key::kReturn) {
            // This fails only when no item is selectable; Return is then ignored and Escape or an
            // extra key must end the menu.
            if (Selectable(items[selection - 1])) {
                ending = k;
                break;
            }
            continue;
        }
        // Takes the bar off the old row before the selection changes; the top of the loop or the
        // line after the loop paints it again.
        DrawItem(b, c, items, selection);
        if (k == kit::key::Ext(kClickScan)) {
            int row = 0, col = 0;
            kit::MouseTextPos(row, col);
            // The reverse of the row sum in DrawItem: a click on row b.top + 3 means item 3. A
            // click on a separator or disabled item leaves the selection alone.
            int index = row - b.top;
            if (index >= 1 && index <= count && Selectable(items[index - 1])) {
                selection = index;
                ending = kit::key::kReturn;
                break;
            }
        } else if (k.size() == 1) {
            // When two items share a hot key, the first in the list is taken; the second can still
            // be reached by bar or click.
            unsigned char up = static_cast<unsigned char>(formats::Upper(k)[0]);
            auto hit = std::find_if(items.begin(), items.end(),
                                    [&](const Item& it) { return Selectable(it) && it.key == up; });
            if (hit != items.end()) {
                selection = static_cast<int>(hit - items.begin()) + 1;
                ending = kit::key::kReturn;
                break;
            }
        } else if (k == kit::key::kF1) {
            ShowHelp(Msg(47));
        } else if (k == kit::key::kHome) {
            selection = NextSelectable(items, 1, +1);
        } else if (k == kit::key::kEnd) {
            // A move lands on the next selectable item forwards, wrapping to the top.
            selection = NextSelectable(items, count, +1);
        } else if (k == kit::key::kUp) {
            selection = NextSelectable(items, selection - 1, -1);
        } else if (k == kit::key::kDown) {
            selection = NextSelectable(items, selection + 1, +1);
        }
    }
    // A click or hot key ends the loop after the bar was wiped, so it is painted here on the item
    // chosen.
    kit::SetAttrBox(b.top + selection, b.left + 1, 1, width + 2, c.bar);

    if (ending == kit::key::kLeft || ending == kit::key::kRight) {
        if (m.MenuBarColumns > 0) {
            int step = ending == kit::key::kLeft ? -1 : +1;
            // Adding MenuBarColumns keeps the remainder from going negative: with 5 columns, Left
            // from column 1 gives (0 - 1 + 5) % 5 + 1 = 5, and Right from column 5 gives 1.
            m.MenuBarColumn = (m.MenuBarColumn - 1 + step + m.MenuBarColumns) % m.MenuBarColumns + 1;
        }
        // The Return stays queued for whatever reads keys next, after this menu has closed as if
        // by Escape.
        kit::KeyPush(kit::key::kReturn);
        ending = kit::key::kEsc;
    } else if (ending != kit::key::kReturn && ending != kit::key::kEsc) {
        // Any other extra key ends the menu like Escape; the caller reads it from LastKey.
        ending = kit::key::kEsc;
    }
    // The box may stay open after a choice, so its click zone is removed here rather than left to
    // the closing.
    kit::MouseFieldSetCount(fields_before);
    F().EscChar = "\x1b";
    // Read from the screen, so it must happen before CloseBox takes the box away.
    m.MenuText = kit::ScreenReadText(b.top + selection, b.left + 2, width);

    if (ending == kit::key::kEsc) {
        m.MenuResult = kit::key::ascii::kEsc;
        m.SubMenuTop = b.top;
        m.SubMenuLeft = b.left;
        selection = start_selection;
        CloseBox();
    } else {
        // For an item without a hot key this is the blank (32), so the caller has to tell such
        // items apart by selection.
        m.MenuResult = items[selection - 1].key;
        m.SubMenuTop = b.top + selection + 1;
        m.SubMenuLeft = b.left + 2;
    }
}

}  // namespace frame
