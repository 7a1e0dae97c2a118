// The set-up editor's main code: loads RIGON.DAT, backs up, tests and rewrites RIGON.INI,
// reads RIGON.ASP, then runs the unattended conversion named on the command line or the
// editor's menus.
#include "setup/rigon_main.h"

#include "build/convert.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "screenkit/kit.h"
#include "setup/editor_menu.h"
#include "setup/numbers.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace setup {

namespace {

void Say(const std::string& line) {
    kit::PrintLine(line, 7);
    kit::Refresh();
}

}  // namespace

void TitleScreen() {
    kit::Cls(7);
    kit::PrintAt(1, 1, " RIGON  Katalog-Setup  Version 1.0  1995"_cp, 14);
    kit::Locate(3, 1);
}

void ReloadMenuFile() {
    TitleScreen();
    Say(" LOAD RIGON.INI");
    LoadMenuFile();
    Say(" TEST RIGON.INI");
    TestMenuFile();
    Say(" SAVE RIGON.INI");
    SaveMenuFile();
}

void EditMenuFile() {
    const std::string editor = dos::EditorCommand(S().GeneralSettings[1]);
    frame::LeaveProgram(0, editor + " " + SetupPath("RIGON.INI"), 0);
    ReloadMenuFile();
}

void RigonMain() {
    TitleScreen();
    Say(" LOAD RIGON.DAT");
    LoadSetupData();
    frame::F().LeaveHook = &SaveSetupData;  // from now on every leave saves the settings
    Say(" LOAD RIGON.INI");
    LoadMenuFile();
    Say(" DEL  RIGON.OLD");
    Say(" REN  RIGON.INI RIGON.OLD");
    BackupMenuFile();
    Say(" TEST RIGON.INI");
    TestMenuFile();
    Say(" SAVE RIGON.INI");
    SaveMenuFile();
    LoadScreenTexts();

    const std::string file_argument = catbuild::FileArgument();
    if (!file_argument.empty()) catbuild::UnattendedConversion(file_argument, S().ScrambleFlag);
    EditorMenu();
}

}  // namespace setup
