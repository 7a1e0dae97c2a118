// Reading and writing the colour editor's data file. The built-in texts below are the source
// of the delivered data file (a small tool writes it from them), and they stand in for a data
// file that is missing or cut short.
#include "colours/data_file.h"

#include <array>

#include "colours/editor.h"
#include "formats/colour_block.h"
#include "platform/cp437.h"

namespace colours {

namespace {

constexpr char kEnd = static_cast<char>(255);

constexpr int kTextCount = 9;
using Texts = std::array<std::string, kTextCount>;

// The menu texts in the data file's order: bar, file, set, element, shadow, side value, width
// value, shadow colour value, information.
Texts BuiltIn() {
    return {
        " @D@ATEI  @F@ARBEN  @S@CHATTEN  @H@ILFE  @I@NSTALL  @E@NDE "_cp,
        "LLaden: Menüattribute aus Programm|SSpeichern: Menüattribute in Programm|"_cp,
        "BBalkenmenü (Menüleiste)|11. Menüebene|22. Menüebene|33. Menüebene|44. Menüebene|"
        "MMonochrom-Attribute|RReset: Standardfarben|"_cp,
        "RRahmenart|FRahmenfarbe|TTitelfarbe|XTextfarbe|HHotkeyfarbe|BBalkenfarbe|SSperrfarbe|"_cp,
        "SSchattenseite|BSchattenbreite|FSchattenfarbe|"_cp,
        "0kein Schatten|1links oben|2rechts oben|3links unten|4rechts unten|"_cp,
        "11 Spalte|22 Spalten|33 Spalten|44 Spalten|"_cp,
        "1hellgrau|2dunkelgrau|3hellblau|4hellgrün|5helltürkis|6hellrot|7hellviolett|8gelb|"
        "9weiß|"_cp,
        "AAnleitung/Handbuch|BBestellschein|"_cp,
    };
}

}  // namespace

bool TakeDataFile(const std::string& bytes, const std::string& own_block) {
    auto& ed = Ed();
    Texts t = BuiltIn();
    std::size_t pos = 0;
    // Takes the next field; false when the bytes end before its end mark.
    auto next = [&](std::string& field) {
        std::size_t end = bytes.find(kEnd, pos);
        if (end == std::string::npos) return false;
        field = bytes.substr(pos, end - pos);
        pos = end + 1;
        return true;
    };
    std::string field;
    for (int i = 0; i < 6; ++i) {
        if (!next(field)) break;
        if (field.size() == 1) ed.Settings[i] = static_cast<unsigned char>(field[0]);
    }
    bool ok = pos == 12;
    for (std::string& text : t) {
        if (!ok || !next(field)) {
            ok = false;
            break;
        }
        if (!field.empty()) text = field;
    }
    ed.DefaultBlock = own_block;
    if (ok && bytes.size() >= pos + formats::kBlockSize) {
        std::string block = bytes.substr(pos, formats::kBlockSize);
        if (!ed.Marker.empty() && block.compare(formats::kBlockMarker, ed.Marker.size(), ed.Marker) == 0)
            ed.DefaultBlock = block;
    }
    std::string* const menus[kTextCount] = {&ed.BarText,     &ed.FileMenu,   &ed.SetMenu,
                                            &ed.ElementMenu, &ed.ShadowMenu, &ed.SideMenu,
                                            &ed.WidthMenu,   &ed.ColourMenu, &ed.InfoMenu};
    for (int i = 0; i < kTextCount; ++i) *menus[i] = t[i];
    // Whole: every field in its place, the default block with its end mark included.
    return ok && bytes.size() > pos + formats::kBlockSize && bytes[pos + formats::kBlockSize] == kEnd;
}

std::string BuildDataFile(const std::string& default_block) {
    std::string out = SettingsBytes();
    for (const std::string& text : BuiltIn()) out += text + kEnd;
    return out + default_block + kEnd;
}

std::string SettingsBytes() {
    std::string out;
    for (int v : Ed().Settings) {
        out += static_cast<char>(v & 0xFF);
        out += kEnd;
    }
    return out;
}

}  // namespace colours
