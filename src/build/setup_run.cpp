// The set-up run started from the editor's main menu: a pull-down menu of the two conversion
// modes, then each stage in turn; a stage that fails ends the run before the next one.
#include "build/setup_run.h"

#include "build/convert.h"
#include "build/handover.h"
#include "build/install.h"
#include "frame/boxes.h"
#include "frame/popup.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "setup/rigon_main.h"
#include "setup/settings.h"

namespace catbuild {

namespace {

constexpr int kMenuTop = 5;
constexpr int kMenuLeft = 14;
constexpr int kMenuLevel = 1;

std::string ModeMenu() {
    if (frame::F().Language == 1)
        return "11. Convert TXT files with the archive bit set...|"
               "22. Convert all TXT files completely...|"
               "═|AABORT THE SET-UP RUN|"_cp;
    return "11. TXT-Dateien mit gesetztem Archiv-Bit convertieren...|"
           "22. TXT-Dateien grundsätzlich komplett   convertieren...|"
           "═|AABBRUCH DER EINRICHTUNG|"_cp;
}

}  // namespace

void SetUpRun() {
    frame::Menu().MenuItems = ModeMenu();
    int selection = 1;
    frame::PopupMenu(kMenuTop, kMenuLeft, kMenuLevel, selection);
    const int choice = frame::Menu().MenuResult;
    if (choice == 27) return;  // Escape closed the menu itself
    frame::CloseBox();
    if (choice != '1' && choice != '2') return;
    setup::TitleScreen();
    ConvertDescriptions(choice - '0', "*", setup::S().ScrambleFlag);
    if (!WriteHandOverFile()) return;
    InstallCatalog();
}

}  // namespace catbuild
