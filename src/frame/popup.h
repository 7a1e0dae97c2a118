// Pop-up menus: a vertical box of items with hot keys, separators and disabled items, a
// selection bar moved by keys, wheel and mouse, and the results a caller reads afterwards.
#pragma once

#include <string>

namespace frame {

struct MenuState {
    // Set by the caller before PopupMenu, emptied by it: items "K" + text + "|" ..., and
    // further ending keys in two-byte form (Left "\0K", Right "\0M" in a menu bar).
    std::string MenuItems;
    std::string MenuExtraKeys;
    // Results: the chosen item's key character in capitals (27 after Escape), its text as
    // shown, and where a sub-menu opens.
    int MenuResult = 0;
    std::string MenuText;
    int SubMenuTop = 0;
    int SubMenuLeft = 0;
    // The menu bar's current column (1..MenuBarColumns); Left and Right leaving a pull-down
    // move it with wrap-around. MenuBarColumns 0: no menu bar, the column stays.
    int MenuBarColumn = 1;
    int MenuBarColumns = 0;
};

MenuState& Menu();
void ResetMenu();

// First character of an item: a letter or digit is its hot key, "@" marks a disabled item,
// one of "-", "=", "─", "═", "≡", "∙", "·", "■" a separator line of that character.
bool IsSeparatorKey(unsigned char key);

// level 1..4 picks the colours of the colour block (level 5 on a monochrome display).
// selection: the item to start on (below 1 means 1); receives the chosen item. After a choice
// the box stays open for the caller to close; after Escape it is closed.
void PopupMenu(int top, int left, int level, int& selection);

}  // namespace frame
