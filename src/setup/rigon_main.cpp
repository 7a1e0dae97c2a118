// The set-up editor's main code: loads RIGON.DAT, backs up, tests and rewrites RIGON.INI,
// reads RIGON.ASP, then runs the unattended conversion named on the command line or the
// editor's menus.
#include "setup/rigon_main.h"

#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/edit_convert.h"
#include "platform/dos/process.h"
#include "screenkit/kit.h"
#include "setup/catalog_runs.h"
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

// The box text after a refused edit: where the character is, and where the edited copy stays.
std::string EditRefusalText(bool refused, const dos::EditRefusal& where, const std::string& kept) {
    std::string text = "0|";
    if (refused) {
        std::string at = std::to_string(where.line) + frame::Text(", Spalte "_cp, ", column ") +
                         std::to_string(where.column);
        text += frame::Text("0ZEILE "_cp + at + ": EIN ZEICHEN, DAS CODEPAGE 437 NICHT KENNT.|"_cp,
                            "0LINE " + at + ": A CHARACTER THAT CODE PAGE 437 CANNOT HOLD.|");
    } else {
        text += frame::Text("0DIE DATEI KONNTE NICHT GESCHRIEBEN WERDEN.|"_cp,
                            "0THE FILE COULD NOT BE WRITTEN.|");
    }
    text += frame::Text("0Die Datei bleibt unverändert; die bearbeitete Kopie liegt in|"_cp,
                        "0The file is unchanged; the edited copy is kept in|");
    text += "0" + cp437::FromUtf8(kept.substr(0, 70)) + "|0|";
    return text;
}

namespace {

// Edited copies of RIGON.INI that earlier runs left in the temporary folder (the editor was
// interrupted, or the copy could not go back): named once at the start, kept for the vendor.
void NameLeftEditCopies() {
    if (!dos::HoldsCatalogLock()) return;  // another instance may be editing right now
    const std::vector<std::string> copies = dos::LeftEditCopies(SetupPath("RIGON.INI"));
    if (copies.empty()) return;
    std::string text = "0|";
    text += frame::Text("0EINE BEARBEITETE KOPIE VON RIGON.INI AUS EINER FRÜHEREN SITZUNG|"_cp,
                        "0AN EDITED COPY OF RIGON.INI FROM AN EARLIER SESSION|");
    text += frame::Text("0wurde nicht übernommen und liegt noch in|"_cp,
                        "0was not taken over and is still kept in|");
    for (std::size_t i = 0; i < copies.size() && i < 5; ++i)
        text += "0" + cp437::FromUtf8(copies[i].substr(0, 70)) + "|";
    frame::InfoBox(0, 0, 76, text + "0|");
}

}  // namespace

void TitleScreen() {
    kit::Cls(7);
    kit::PrintAt(1, 1, " RIGON  Katalog-Setup  Version 1.0  1995"_cp, 14);
    kit::Locate(3, 1);
}

CatalogRuns& Runs() {
    static CatalogRuns runs;
    return runs;
}

void StartCatalogAtEnd() {
    S().StartCatalog = true;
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
    EditWithHostEditor(SetupPath("RIGON.INI"));
    ReloadMenuFile();
}

void EditWithHostEditor(const std::string& dos_path) {
    dos::EditSession edit =
        dos::BeginEdit(dos::EditorCommand(S().GeneralSettings[general::kEditorCommand]), dos_path);
    frame::LeaveProgram(0, edit.command_line, 0);
    dos::EditRefusal where;
    std::string kept;
    dos::EditOutcome outcome = dos::EndEdit(edit, where, kept);
    if (outcome == dos::EditOutcome::kRefused || outcome == dos::EditOutcome::kNotWritten)
        frame::InfoBox(0, 0, 76, EditRefusalText(outcome == dos::EditOutcome::kRefused, where, kept));
}

void RigonMain() {
    TitleScreen();
    Say(" LOAD RIGON.DAT");
    LoadSetupData();
    frame::F().LeaveHook = &SaveSetupData;  // from now on every leave saves the settings
    Say(" LOAD RIGON.INI");
    LoadMenuFile();
    // An instance that may not write the catalog, or a RIGON.INI that is kept as it is, does
    // not claim the backup and the save.
    const bool writes = !frame::F().CatalogInUse && S().MenuKept == MenuKeep::kNone;
    if (writes) {
        Say(" DEL  RIGON.OLD");
        Say(" REN  RIGON.INI RIGON.OLD");
    }
    BackupMenuFile();
    Say(" TEST RIGON.INI");
    TestMenuFile();
    if (writes) Say(" SAVE RIGON.INI");
    SaveMenuFile();
    LoadScreenTexts();

    const std::string file_argument = Runs().file_argument ? Runs().file_argument() : std::string();
    if (!file_argument.empty() && Runs().unattended_conversion)
        Runs().unattended_conversion(file_argument, S().ScrambleFlag);
    NameLeftEditCopies();
    EditorMenu();
}

}  // namespace setup
