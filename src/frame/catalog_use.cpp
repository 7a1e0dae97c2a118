// The catalog's lock at start-up: the question box when another instance holds it, the wait
// for it (polled, so that Esc and the quit keys still work), and the clearing of leftovers.
#include "frame/catalog_use.h"

#include <algorithm>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/keys.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/temp_files.h"
#include "screenkit/kit.h"

namespace frame {

namespace {

constexpr int kPollMs = 250;
std::string g_program = "RIGON";  // the program the catalog's texts name

// The program's own leftovers besides the tagged temporary files: the folders its writes go
// to, and names it gave its files of a run.
void RemoveLeftovers() {
    const std::string& dir = F().ProgramDir;
    dos::RemoveLeftovers(dir);
    switch (F().program) {
        case Program::kRigon:
            dos::RemoveLeftovers(dir + "KAT\\");
            dos::RemoveLeftovers(dir + "TXT\\");
            break;
        case Program::kTallimax:
            dos::RemoveLeftovers(dir, {"TALLIMAX.$$$", "TALLIMAX.DIR"});
            break;
        case Program::kTintorax:
            break;
    }
}

// Asks whether to wait for the holder: true for yes.
bool AskToWait(int holder) {
    std::string line1 = Text("DER KATALOG WIRD VON EINEM ANDEREN " + g_program + " BENUTZT",
                             "THE CATALOG IS IN USE BY ANOTHER " + g_program);
    if (holder > 0) line1 += Text(" (PROZESS ", " (PROCESS ") + std::to_string(holder) + ")";
    const std::string line2 = Text("WARTEN, BIS ER FREI IST ?  NEIN: WEITER, OHNE ZU SPEICHERN",
                                   "WAIT UNTIL IT IS FREE ?  NO: GO ON WITHOUT SAVING");
    auto& b = Boxes();
    b.BoxText = "^0|0" + line1 + "|0" + line2 + "|0|";
    b.BoxButtons = "4";
    const int width = static_cast<int>(std::max(line1.size(), line2.size())) + 4;
    OpenBox(0, 0, 6, width, 0x5E, 4);  // the button line waits for the answer and closes it
    return F().LastKeyUpper == "J";
}

// Polls the lock until it is free (true) or Esc gives up (false); the quit keys end the program.
bool WaitForLock(const std::string& name) {
    WaitBox(0, 0,
            Text("WARTE AUF DEN KATALOG...  ESC: WEITER, OHNE ZU SPEICHERN",
                 "WAITING FOR THE CATALOG...  ESC: GO ON WITHOUT SAVING"));
    kit::Refresh();
    bool taken = false;
    for (;;) {
        if (dos::TakeCatalogLock(name) == 0) {
            taken = true;
            break;
        }
        const std::string key = kit::ReadKey(kPollMs);
        if (key == kit::key::kEsc) break;
        if (!key.empty()) QuitOnKey(key);
        if (key == kit::key::kCtrlBreak) kit::Sleep(kPollMs);  // Ctrl-Break switched off: no spin
    }
    CloseBox();
    return taken;
}

}  // namespace

void TakeCatalog(const std::string& name) {
    auto& f = F();
    f.CatalogInUse = false;
    g_program = formats::Upper(name);
    const int holder = dos::TakeCatalogLock(name);
    if (holder != 0) {
        // Whatever ends the program from here on (a quit key, the end of input) writes nothing.
        f.CatalogInUse = true;
        if (AskToWait(holder) && WaitForLock(name)) f.CatalogInUse = false;
    }
    if (dos::HoldsCatalogLock()) RemoveLeftovers();
}

bool SavesNothing() {
    return RunsFromFloppy() || F().CatalogInUse;
}

const std::string& InUseText() {
    static std::string text;
    text = Text("Der Katalog wird von einem anderen " + g_program + " benutzt: nichts gespeichert",
                "The catalog is in use by another " + g_program + ": nothing saved");
    return text;
}

bool RefusedInUse() {
    if (!F().CatalogInUse) return false;
    const std::string& text = InUseText();
    InfoBox(0, 0, static_cast<int>(text.size()) + 6, "0|0" + text + "|0|");
    return true;
}

}  // namespace frame
