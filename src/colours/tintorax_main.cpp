// The colour editor's main code: takes its settings, texts and default block from its data
// file, applies the start options, draws the preview and runs the main bar until its last item
// is chosen; then it writes its settings back (not when running from A: or B:).
#include "colours/tintorax_main.h"

#include <string>

#include "colours/data_file.h"
#include "colours/editor.h"
#include "colours/install.h"
#include "colours/load_save.h"
#include "colours/menus.h"
#include "colours/patch.h"
#include "colours/preview.h"
#include "formats/capitals.h"
#include "formats/colour_block.h"
#include "frame/catalog_use.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/popup.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/files.h"
#include "screenkit/kit.h"

namespace colours {

namespace {

// The bar's items; the install item only when running from A: or B:.
std::vector<BarItem> BarItems() {
    std::string text = Ed().BarText;
    if (!frame::RunsFromFloppy()) {
        std::size_t at = text.find(" @I@NSTALL ");
        if (at != std::string::npos) text.erase(at, 11);
    }
    return ParseBar(text);
}

bool IsInstall(const BarItem& item) {
    return item.text.find("@I@NSTALL") != std::string::npos;
}

// Keys that open the manual from the bar: the information item's hot key, then the manual's.
void QueueManual(const std::vector<BarItem>& items) {
    if (items.size() < 4) return;
    const std::string& info = Ed().InfoMenu;
    char manual = info.empty() ? 'A' : info[0];
    kit::KeyStuff(kit::key::Pair(std::string(1, items[3].hotkey)) + kit::key::Pair(std::string(1, manual)));
}

void ApplyStartLines() {
    int lines = Ed().Settings[kScreenLines];
    if (frame::HasSwitch("/25")) lines = 25;
    if (frame::HasSwitch("/43") && kit::IsEGA()) lines = 43;
    if (frame::HasSwitch("/50") && kit::IsVGA()) lines = 50;
    SwitchScreenLines(lines);
}

void SaveSettings() {
    if (frame::SavesNothing()) return;
    const auto& f = frame::F();
    const std::string name = f.ProgramName + ".VLX";
    if (!dos::FileExists(f.ProgramDir + name) || Ed().DataFileWhole) {
        if (!WriteAt(f.ProgramDir + name, 1, SettingsBytes()))
            WarningBox("Die Einstellungen wurden nicht gespeichert !!!"_cp);
        return;
    }
    // A data file that was not read whole is kept as it is: its first bytes may be texts.
    WarningBox(
        frame::Text("Die Einstellungen wurden nicht gespeichert: "_cp + name + " ist beschädigt !!!"_cp,
                    "The settings were not saved: " + name + " is damaged !!!"));
}

}  // namespace

void StartEditor() {
    auto& f = frame::F();
    ResetEditor();
    frame::ResetMenu();
    const std::string own = f.ColourBlock;
    Ed().Marker = own.substr(formats::kBlockMarker, formats::kBlockMarkerLength);
    Ed().DataFileWhole = TakeDataFile(f.FieldBuffer, own);
    f.FieldBuffer.clear();
    f.FieldSeparator.assign(1, '|');
    TakeShadows();
    ApplyStartLines();
}

void RunMainBar() {
    auto& ed = Ed();
    auto& menu = frame::Menu();
    const std::vector<BarItem> items = BarItems();
    const int count = static_cast<int>(items.size());
    if (count == 0) return;
    menu.MenuBarColumns = count;
    menu.MenuBarColumn = 1;
    DrawPreview();
    if (ed.Settings[kStartCounter] == 1) {
        ++ed.Settings[kStartCounter];
        QueueManual(items);
    }
    for (;;) {
        int column = menu.MenuBarColumn;
        DrawMainBar(items, column);
        frame::WaitForKey("");
        const std::string key = frame::F().LastKey;
        bool choose = key == kit::key::kReturn, down = key == kit::key::kDown;
        if (key == kit::key::kLeft || key == kit::key::kRight) {
            int step = key == kit::key::kLeft ? -1 : 1;
            menu.MenuBarColumn = (column - 1 + step + count) % count + 1;
            continue;
        }
        if (key == kit::key::kF1) {
            QueueManual(items);
            continue;
        }
        if (key.size() == 1) {
            char up = formats::Upper(key)[0];
            for (int k = 0; k < count; ++k)
                if (items[k].hotkey == up && up != 0) {
                    column = menu.MenuBarColumn = k + 1;
                    choose = true;
                }
        }
        if (!choose && !down) continue;
        const BarItem& item = items[column - 1];
        if (column == count) {
            if (down) continue;  // the leaving item has no pull-down
            SaveSettings();
            return;
        }
        if (IsInstall(item)) {
            if (choose) InstallCopy();
            DrawPreview();
            continue;
        }
        DrawMainBar(items, column);
        bool again = false;
        switch (column) {
            case 1:
                again = FileMenu(item.column);
                break;
            case 2:
                again = ColoursMenu(item.column);
                break;
            case 3:
                again = ShadowsMenu(item.column);
                break;
            default:
                again = InfoMenu(item.column);
                break;
        }
        if (again) {
            kit::KeyPush(kit::key::kReturn);  // the same pull-down opens again
        } else if (menu.MenuBarColumn != column) {
            // Left or Right moved to the neighbour; only a neighbour with a pull-down opens.
            const BarItem& next = items[menu.MenuBarColumn - 1];
            if (menu.MenuBarColumn == count || IsInstall(next)) kit::KeyFlush();
        }
    }
}

void TintoraxMain() {
    StartEditor();
    RunMainBar();
}

}  // namespace colours
