// The file menu's load and save. Both search the marker in the target first, so a save writes
// the block exactly where the target's own block lies, whatever file the colours came from.
// Failures end in one warning box with an [ESC] button; nothing is loaded or written then.
#include "colours/load_save.h"

#include <algorithm>
#include <array>

#include "colours/editor.h"
#include "colours/patch.h"
#include "formats/colour_block.h"
#include "frame/boxes.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "screenkit/kit.h"

namespace colours {

namespace {

const std::string kExe = ".EXE";

void Notice(const std::string& text) {
    frame::WaitBox(0, 0, text);
}

enum Text { kNotRegularText, kOutOfRangeText, kTextCount };

// Texts of the warnings added to the data file's: German and English.
std::string T(Text t) {
    static const std::array<std::array<std::string, 2>, kTextCount> texts = {{
        {"] ist keine gewöhnliche Datei !!!"_cp, "] is not a regular file !!!"_cp},
        {"Menüattributliste mit ungültigem Wert an Byte "_cp,
         "Menu attribute list with an invalid value at byte "_cp},
    }};
    return frame::Text(texts[t][0], texts[t][1]);
}

// Searches the block in the target and reads it into found; shows the warning box and returns
// false when there is no complete block (a marker too close to the end of the file holds none,
// and writing there would make the file longer).
bool Locate(std::string& found) {
    auto& ed = Ed();
    const std::string file = ed.Target + kExe;
    Notice("ich suche die Menüattribute..."_cp);
    kit::Sleep(1000);
    const int status = FindInFile(file, ed.BlockPosition, ed.Marker);
    frame::CloseBox();
    std::string error;
    std::size_t slash = ed.Target.rfind('\\');
    const std::string name = slash == std::string::npos ? ed.Target : ed.Target.substr(slash + 1);
    if (status == kFileNotRegular) {
        error = "Das Programm ["_cp + name + kExe + T(kNotRegularText);
    } else if (status != kFileOk) {
        error = "Das Programm ["_cp + name + kExe + "] wurde nicht gefunden !!!"_cp;
    } else {
        ReadAt(file, ed.BlockPosition, formats::kBlockSize, found);
        if (ed.BlockPosition == 0 || static_cast<int>(found.size()) != formats::kBlockSize)
            error = "Keine Menüattributliste gefunden !!!"_cp;
    }
    if (error.empty()) return true;
    ed.BlockPosition = 0;
    WarningBox(error);
    return false;
}

}  // namespace

void WarningBox(const std::string& text, int width) {
    auto& b = frame::Boxes();
    b.BoxTitle = "0<<< A C H T U N G >>>";
    b.BoxText = ">0|0" + text + "|0|";
    b.BoxButtons = "1";
    if (width == 0) width = std::min<int>(80, static_cast<int>(std::max<std::size_t>(text.size(), 21)) + 6);
    frame::OpenBox(0, 0, 5, width, 0x3F, 2);  // the button line waits for Esc and closes it
}

std::string CleanEntry(const std::string& entry) {
    std::size_t end = entry.find_last_not_of("\\.*? ");
    return end == std::string::npos ? std::string() : entry.substr(0, end + 1);
}

bool AskTarget() {
    auto& ed = Ed();
    std::string text = ed.Target;
    if (!ed.HasTarget) {
        text = frame::F().CurrentDir;
        if (text.empty() || text.back() != '\\') text += '\\';
    }
    frame::Boxes().BoxTitle =
        "\x1e"
        "BITTE EINGEBEN -> Laufwerk:\\Verzeichnisse\\Programmname ohne [.EXE]"_cp;
    if (!frame::InputLine(0, 0, std::string(66, 'l'), text)) return false;
    ed.Target = CleanEntry(text);
    ed.HasTarget = true;
    return true;
}

bool LoadTarget() {
    std::string block;
    if (!Locate(block)) return false;
    // Values the editor does not offer could make every menu unreadable (a frame style without
    // a frame, a shadow as wide as the screen): such a block is not taken.
    if (const int n = OutOfRangeByte(block)) {
        Ed().BlockPosition = 0;
        WarningBox(T(kOutOfRangeText) + std::to_string(n) + " (" +
                   std::to_string(static_cast<unsigned char>(block[n - 1])) + ") !!!");
        return false;
    }
    Notice("ich lade die Menüattribute..."_cp);
    kit::Sleep(1000);
    frame::CloseBox();
    frame::F().ColourBlock = block;
    TakeShadows();
    return true;
}

bool SaveTarget() {
    auto& ed = Ed();
    std::string found;
    if (!Locate(found)) return false;
    Notice("ich speichere die Menüattribute..."_cp);
    bool ok = WriteAt(ed.Target + kExe, ed.BlockPosition, frame::F().ColourBlock);
    kit::Sleep(1000);
    frame::CloseBox();
    if (!ok) WarningBox("Die Menüattribute konnten nicht gespeichert werden !!!"_cp);
    return ok;
}

bool LoadBlock() {
    return AskTarget() && LoadTarget();
}
bool SaveBlock() {
    return AskTarget() && SaveTarget();
}

}  // namespace colours
