// RIGON.DAT: the vendor's settings, one value per CR LF line in a fixed order of 202 lines,
// closed by "***ENDE***" on saving. Loading stops at the first failed read, so a short file
// shows one error box (62) and keeps the values read so far.
#include <functional>

#include "formats/capitals.h"
#include "frame/catalog_use.h"
#include "frame/leave.h"
#include "frame/state.h"
#include "platform/dos/files.h"
#include "platform/dos/text_reader.h"
#include "setup/numbers.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace setup {

namespace {

// Calls visit on every value of the file in file order.
void ForEachValue(SetupState& s, const std::function<void(std::string&)>& visit) {
    for (auto& g : s.GeneralSettings) visit(g);
    for (int r = 1; r <= kCarrierRows; ++r)
        for (auto& c : s.CarrierTable[r]) visit(c);
    visit(s.ExtraChargeFlag);
    visit(s.ExtraChargeAmount);
    for (auto& t : s.CatalogTitle) visit(t);
    for (auto& t : s.TierTable) visit(t);
    for (int l = 1; l <= kPriceListCount; ++l)
        for (auto& p : s.PriceLists[l]) visit(p);
    for (int d = 1; d <= kDiskColourCount; ++d) visit(s.DiskColours[d]);
}

// The catalog program started after the last save when the installation asked for it.
void RunCatalogProgram() {
    frame::RunChildProgram("KATALOG");
}

}  // namespace

std::string SetupPath(const std::string& name) {
    return frame::F().ProgramDir + name;
}

void LoadSetupData() {
    SetupState& s = S();
    const std::string path = SetupPath("RIGON.DAT");
    dos::TextReader r;
    frame::F().ErrorFile = path;  // an error box of the load names the file (the box empties it)
    if (dos::OpenText(path, r)) {
        s.SetupSavable = true;
        bool ok = true;
        ForEachValue(s, [&](std::string& v) {
            if (!ok) return;
            std::string line;
            ok = dos::ReadLine(r, line);
            if (ok) v = line;
        });
    } else {
        // A missing file is created by the next save; an existing one that could not be read
        // is kept as it is.
        s.SetupSavable = !dos::FileExists(path);
    }
    frame::F().ErrorFile.clear();
    s.OrderMode = IntOf(s.GeneralSettings[general::kOrderMode]);
    s.ScrambleFlag = IntOf(s.GeneralSettings[general::kScrambleFlag]);
    if (frame::TrimBoth(s.CatalogTitle[0]).empty()) s.CatalogTitle[0] = "KATALOG-SYSTEM";
    if (frame::Val(s.CatalogTitle[1]) == 0) s.CatalogTitle[1] = "052";
    if (frame::Val(s.CatalogTitle[2]) == 0) s.CatalogTitle[2] = "062";
    frame::F().FieldSeparator = "|";
    frame::F().FieldBuffer.clear();
}

std::string SetupDataText() {
    SetupState copy = S();
    for (auto& d : copy.DiskColours) d = formats::Upper(d);
    std::string out;
    ForEachValue(copy, [&](std::string& v) { out += v + "\r\n"; });
    return out + "***ENDE***\r\n";
}

void SaveSetupData() {
    if (frame::SavesNothing()) return;
    SetupState& s = S();
    if (s.SetupSavable) {
        // A settings file that could not be saved is named in the error box.
        frame::F().ErrorFile = SetupPath("RIGON.DAT");
        dos::WriteFile(frame::F().ErrorFile, SetupDataText());
        frame::F().ErrorFile.clear();
    }
    if (s.StartCatalog) {
        s.StartCatalog = false;
        RunCatalogProgram();
    }
}

}  // namespace setup
