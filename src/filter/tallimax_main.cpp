// Main screen and main menu of the filter: the manual, the five filters, both results in the
// text reader, and leaving through the frame's exit.
#include "filter/tallimax_main.h"

#include "filter/filter_run.h"
#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/leave.h"
#include "frame/popup.h"
#include "frame/reader.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace filter {

namespace {

// The main screen draws rows 1 to 4, so both the heading and its rule stay above this row.
constexpr int kMenuTop = 6;
constexpr int kMenuLevel = 1;

void PrintCentred(int row, const std::string& text, int attr) {
    // Cutting to 80 comes first: the subtraction below is unsigned and would wrap for a longer
    // text. A text of 21 bytes gives 59 / 2 + 1 = column 30, with the odd blank left on the right.
    std::string shown = text.substr(0, 80);
    kit::PrintAt(row, static_cast<int>(80 - shown.size()) / 2 + 1, shown, attr);
}

void ShowFile(const char* name, const std::string& title) {
    frame::ReadTextFile(frame::F().ProgramDir + name, title);
}

}  // namespace

// The first character of an entry is its key code, not part of the label: "AANLEITUNG LESEN" is
// code A with the text after it. A code changed here needs the same change in MenuAction; F has no
// case there, which is what makes it leave.
const std::string& MainMenuItems() {
    static const std::string kItems =
        "AANLEITUNG LESEN|"
        "═|"
        "1»1« Ausfiltern aller Bestellzeilen|"
        "2»2« Ausfiltern aller Disketten-Bestellzeilen|"
        "3»3« Ausfiltern aller Artikel-Bestellzeilen|"
        "4»4« Ausfiltern nur der DD-Disketten-Bestellzeilen|"
        "5»5« Ausfiltern nur der HD-Disketten-Bestellzeilen|"
        "═|"
        "Ttallimax.TXT lesen ((( JEWEILS NEUES ERGEBNIS )))|"
        "Btallimax.BAK lesen ((( JEWEILS ALTES ERGEBNIS )))|"
        "═|"
        "FFEIERABEND|"_cp;
    return kItems;
}

void DrawMainScreen() {
    const frame::FrameState& f = frame::F();
    const int rows = kit::GetScreenRows();
    // Wipes the whole screen, so it has to run before the heading rows are printed.
    kit::FillBox(1, 1, rows, 80, ' ', frame::ColourFor(0x17, 0x07));
    kit::PrintAt(1, 1, std::string(80, static_cast<char>(0xDF)), frame::ColourFor(0x1E, 0x07));
    PrintCentred(2, "BESTELLZEILEN AUSFILTERN AUS: " + f.ProgramDir + "TXT\\*.TXT",
                 frame::ColourFor(0x1F, 0x0F));
    PrintCentred(3, f.IdentText, frame::ColourFor(0x1B, 0x07));
    kit::PrintAt(4, 1, std::string(80, static_cast<char>(0xC4)), frame::ColourFor(0x13, 0x07));
}

bool MenuAction(int result) {
    switch (result) {
        case 'A':
            ShowFile(kManualFile, "ANLEITUNG: @"_cp + kManualFile + "@");
            return true;
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
            // The digit itself selects the filter. When the check refuses, nothing runs, but the
            // result is still true and the menu comes back.
            if (!frame::RefusedInUse()) RunFilter(static_cast<char>(result));
            return true;
        case 'T':
            ShowFile(kResultFile, "NEUES ERGEBNIS: @"_cp + kResultFile + "@");
            return true;
        case 'B':
            ShowFile(kBackupFile, "ALTES ERGEBNIS: @"_cp + kBackupFile + "@");
            return true;
        // F and Esc both end up here, as does any code without a case.
        default:
            return false;
    }
}

void TallimaxMain() {
    // The reader shows every file as text lines, whatever its extension.
    frame::F().CommandLine += "/SEQ";
    int selection = 1;
    for (;;) {
        DrawMainScreen();
        // The menu state is shared through the frame, so the items are set anew before each call.
        frame::Menu().MenuItems = MainMenuItems();
        frame::PopupMenu(kMenuTop, 0, kMenuLevel, selection);
        // Copied out before the action runs, as that may use the shared menu state itself.
        const int result = frame::Menu().MenuResult;
        if (result != kit::key::ascii::kEsc) frame::CloseBox();
        if (!MenuAction(result)) frame::EndProgram();
    }
}

}  // namespace filter
