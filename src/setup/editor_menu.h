// The set-up editor's menus: the main menu, the information menu, the settings menu, the
// price-list menu and the conversion menu. Each menu reopens on the item chosen last.
#pragma once

#include <string>

namespace setup {

struct EditorMenus {
    int Main = 1, Information = 1, Settings = 1, PriceList = 1, Conversion = 1;
};
EditorMenus& Menus();
void ResetMenus();

// The editor until Esc or F in the main menu (the program then ends).
[[noreturn]] void EditorMenu();
// Title screen with the background below row 1 (general settings 4 and 5).
void EditorBackground();
// Items of the settings menu that the order mode leaves out get "@" in place of their key.
void MarkUnavailableItems();
void SettingsMenu();
void PriceListMenu();
void ConversionMenu();
void InformationMenu();

}  // namespace setup
