// The menus of the set-up editor and what their keys start. After an information file and after
// every settings form an Enter goes into the keyboard buffer, so that the main menu picks its
// remembered item at once and the sub-menu opens again.
#include "setup/editor_menu.h"

#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/leave.h"
#include "frame/popup.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"
#include "setup/catalog_runs.h"
#include "setup/editor_forms.h"
#include "setup/numbers.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace setup {

namespace {

// Each sub-menu gets its own remembered selection here. The fields outlive the menu functions, so
// when the Enter from ReopenByEnter reopens a menu, it starts on the item last used.
EditorMenus g_menus;

constexpr int kMainTop = 3, kMainLeft = 3;

// Without RIGON.ASP the editor still offers its keys.
const char* const kPlainMainMenu =
    "BInformationen|OLaufwerk und Verzeichnis|PParameter einstellen|EBeschreibungen umwandeln|FFeierabend|";
// The first character of each item is its key and the rest up to the bar is the text shown:
// "MRubrikenmenü" answers to M. The keys must agree with the switch in SettingsMenu and the
// letters in MarkUnavailableItems.
const char* const kPlainSettingsMenu =
    "BBestellschein|AAllgemeines|TBildschirm|MRubrikenmenü|ZDatenträger|PPreise|SStaffeln|DPreislisten|"
    "FFarben|";

// Only the built-in text is converted, because it is UTF-8 in the source; a loaded section is
// passed on as stored.
std::string MenuText(int section, const char* plain) {
    const std::string& text = S().ScreenTexts[section];
    return text.empty() ? cp437::FromUtf8(plain) : text;
}

// Ends only because CloseBox lowers BoxLevel.
void CloseAllBoxes() {
    while (frame::Boxes().BoxLevel > 0) frame::CloseBox();
}

// Enter into the keyboard buffer: the main menu chooses its remembered item again.
void ReopenByEnter() {
    kit::KeyStuff(kit::key::Pair(kit::key::kReturn));
}

// The place comes from the menu shown before. Besides the key returned, the chosen line stays in
// Menu().MenuText; callers copy it before another menu or form runs.
int OpenSubMenu(const std::string& items, int& selection) {
    auto& m = frame::Menu();
    m.MenuItems = items;
    frame::PopupMenu(m.SubMenuTop, m.SubMenuLeft, 2, selection);
    return m.MenuResult;
}

}  // namespace

EditorMenus& Menus() {
    return g_menus;
}

void ResetMenus() {
    g_menus = EditorMenus{};
}

void EditorBackground() {
    TitleScreen();
    const std::string& fill_setting = S().GeneralSettings[general::kFillCharacter];
    // An empty setting has no first character to take, so the background is then filled with
    // blanks.
    const unsigned char fill = fill_setting.empty() ? ' ' : static_cast<unsigned char>(fill_setting[0]);
    // The mask keeps the colour code within a byte whatever number was stored: 300 gives 44, -1
    // gives 255.
    const int colour = IntOf(S().GeneralSettings[general::kFillColour]) & 255;
    kit::FillBox(2, 1, frame::F().ScreenRows - 1, 80, fill, frame::ColourFor(colour, 7));
}

// Mode 1 blocks F, D, P and S, mode 0 also B, Z and K, and mode 2 or higher nothing. The text is
// changed in place; a second pass leaves marked items alone, since "@" is in neither list.
void MarkUnavailableItems() {
    const int mode = S().OrderMode;
    std::string blocked;
    if (mode < 2) blocked += "FDPS";
    if (mode < 1) blocked += "BZK";
    std::string& items = S().ScreenTexts[1];
    for (std::size_t start = 0; start < items.size();) {
        // start stands on the first character of an item, so only the key is compared and
        // replaced: "PPreise" becomes "@Preise".
        if (blocked.find(items[start]) != std::string::npos) items[start] = '@';
        const std::size_t bar = items.find('|', start);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

void InformationMenu() {
    if (OpenSubMenu(S().ScreenTexts[31], g_menus.Information) == kit::key::ascii::kEsc) return;
    const std::string line = frame::Menu().MenuText;
    // The title takes the first 36 characters of the line, the file name the next 12. The length
    // test keeps substr within the line; a shorter line names no file, and the main menu then
    // waits without an Enter.
    const std::string file = line.size() > 36 ? frame::TrimBoth(line.substr(36, 12)) : "";
    CloseAllBoxes();
    if (file.empty()) return;
    frame::ReadTextFile(frame::F().ProgramDir + file, frame::TrimBoth(line.substr(0, 36)));
    ReopenByEnter();
}

void PriceListMenu() {
    auto& lists = S().PriceLists;
    // Each showing of a menu moves the place of the next sub-menu; the list menu opens where the
    // settings menu put it, every time it comes back after a form.
    auto& menu = frame::Menu();
    const int top = menu.SubMenuTop, left = menu.SubMenuLeft;
    for (;;) {
        menu.SubMenuTop = top;
        menu.SubMenuLeft = left;
        std::string items;
        for (int l = 1; l <= kPriceListCount; ++l) {
            // List 1 has the key "0", list 2 the key "1", and so on. The digit goes in twice, once
            // as the key and once as visible text.
            const char digit = static_cast<char>('0' + l - 1);
            std::string name = lists[l][0];
            // Pads or cuts every name to 44 characters so that the lines are equally wide.
            name.resize(44, ' ');
            items += std::string(2, digit) + "-> " + name + "|";
        }
        // Esc returns to SettingsMenu, whose closing Enter then brings the settings menu back.
        if (OpenSubMenu(items, g_menus.PriceList) == kit::key::ascii::kEsc) return;
        const std::string heading = frame::Menu().MenuText;
        // Reverses the digit made above: key "2" is list 3.
        const int list = frame::Menu().MenuResult - '0' + 1;
        frame::CloseBox();
        // Only a list with a name has a price form.
        if (frame::TrimBoth(lists[list][0]).empty())
            kit::Bell();
        else
            PriceForm(list, heading);
    }
}

void SettingsMenu() {
    // The built-in text is stored in the screen texts, not just shown, because
    // MarkUnavailableItems works on that entry.
    if (S().ScreenTexts[1].empty()) S().ScreenTexts[1] = MenuText(1, kPlainSettingsMenu);
    MarkUnavailableItems();
    const int key = OpenSubMenu(S().ScreenTexts[1], g_menus.Settings);
    // Leaves before the Enter is stuffed; otherwise Esc would only open this menu again.
    if (key == kit::key::ascii::kEsc) return;
    const std::string heading = frame::Menu().MenuText;
    switch (key) {
        case 'B':
            OrderLinesForm(heading);
            break;
        case 'A':
            GeneralForm(heading);
            break;
        case 'T':
            ScreenForm(heading);
            break;
        case 'M':
            if (frame::RefusedInUse()) break;  // the editor would change RIGON.INI
            // The boxes go before the outside editor takes over the screen; EditMenuFile reloads
            // the menus afterwards.
            CloseAllBoxes();
            EditMenuFile();
            break;
        case 'Z':
            CarriersForm(heading);
            break;
        case 'P':
            PriceListMenu();
            break;
        case 'S':
            TiersForm(heading);
            break;
        case 'D':
            PriceListNamesForm(heading);
            break;
        case 'F':
            DiskColoursForm();
            break;
        default:
            break;
    }
    ReopenByEnter();
}

void ConversionMenu() {
    const std::string items =
        "11. TXT-Dateien mit gesetztem Archiv-Bit convertieren...|"
        "22. TXT-Dateien grundsätzlich komplett   convertieren...|-|AABBRUCH DER EINRICHTUNG|"_cp;
    const int key = OpenSubMenu(items, g_menus.Conversion);
    // The order matters: Esc and A leave before RefusedInUse is asked, so cancelling brings no
    // refusal. The run is a hook that may be unset, hence the last test.
    if (key == kit::key::ascii::kEsc || key == 'A' || frame::RefusedInUse() || !Runs().setup_run) return;
    CloseAllBoxes();
    TitleScreen();
    // Key "1" passes 1 and key "2" passes 2, the numbers of the two menu lines.
    Runs().setup_run(key - '0');
}

void EditorMenu() {
    for (;;) {
        EditorBackground();
        // Set anew on each pass, because the sub-menus put their own items into the same field.
        frame::Menu().MenuItems = MenuText(30, kPlainMainMenu);
        frame::PopupMenu(kMainTop, kMainLeft, 1, g_menus.Main);
        const int key = frame::Menu().MenuResult;
        // EndProgram must not come back: this loop has no other exit and the function is declared
        // noreturn.
        if (key == kit::key::ascii::kEsc || key == 'F') frame::EndProgram();
        switch (key) {
            case 'B':
                InformationMenu();
                break;
            case 'O':
                DriveForm(frame::Menu().MenuText);
                break;
            case 'P':
                SettingsMenu();
                break;
            case 'E':
                ConversionMenu();
                break;
            default:
                break;
        }
        // Removes the main menu's box as well, so each pass starts again with no box open.
        CloseAllBoxes();
    }
}

}  // namespace setup
