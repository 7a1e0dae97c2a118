// Reading and writing the colour editor's data file. The built-in texts below are the source
// of the delivered data file (a small tool writes it from them), and they stand in for a data
// file that is missing or cut short.
#include "colours/data_file.h"

#include <vector>

#include "colours/editor.h"
#include "platform/cp437.h"

namespace colours {

namespace {

constexpr char kEnd = static_cast<char>(255);

struct Texts {
    std::string bar, file, set, element, shadow, side, width, colour, info;
};

Texts BuiltIn() {
    Texts t;
    t.bar = " @D@ATEI  @F@ARBEN  @S@CHATTEN  @H@ILFE  @I@NSTALL  @E@NDE "_cp;
    t.file = "LLaden: Menüattribute aus Programm|SSpeichern: Menüattribute in Programm|"_cp;
    t.set =
        "BBalkenmenü (Menüleiste)|11. Menüebene|22. Menüebene|33. Menüebene|44. Menüebene|"
        "MMonochrom-Attribute|RReset: Standardfarben|"_cp;
    t.element = "RRahmenart|FRahmenfarbe|TTitelfarbe|XTextfarbe|HHotkeyfarbe|BBalkenfarbe|SSperrfarbe|"_cp;
    t.shadow = "SSchattenseite|BSchattenbreite|FSchattenfarbe|"_cp;
    t.side = "0kein Schatten|1links oben|2rechts oben|3links unten|4rechts unten|"_cp;
    t.width = "11 Spalte|22 Spalten|33 Spalten|44 Spalten|"_cp;
    t.colour =
        "1hellgrau|2dunkelgrau|3hellblau|4hellgrün|5helltürkis|6hellrot|7hellviolett|8gelb|"
        "9weiß|"_cp;
    t.info = "AAnleitung/Handbuch|BBestellschein|"_cp;
    return t;
}

void Apply(const Texts& t) {
    auto& ed = Ed();
    ed.BarText = t.bar;
    ed.FileMenu = t.file;
    ed.SetMenu = t.set;
    ed.ElementMenu = t.element;
    ed.ShadowMenu = t.shadow;
    ed.SideMenu = t.side;
    ed.WidthMenu = t.width;
    ed.ColourMenu = t.colour;
    ed.InfoMenu = t.info;
}

}  // namespace

void TakeDataFile(const std::string& bytes, const std::string& own_block) {
    auto& ed = Ed();
    Texts t = BuiltIn();
    std::vector<std::string*> texts = {&t.bar,  &t.file,  &t.set,    &t.element, &t.shadow,
                                       &t.side, &t.width, &t.colour, &t.info};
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
    for (std::string* text : texts) {
        if (!ok || !next(field)) {
            ok = false;
            break;
        }
        if (!field.empty()) *text = field;
    }
    ed.DefaultBlock = own_block;
    if (ok && bytes.size() >= pos + kBlockSize) {
        std::string block = bytes.substr(pos, kBlockSize);
        if (!ed.Marker.empty() && block.compare(0, ed.Marker.size(), ed.Marker) == 0) ed.DefaultBlock = block;
    }
    Apply(t);
}

std::string BuildDataFile(const std::string& default_block) {
    Texts t = BuiltIn();
    std::string out = SettingsBytes();
    for (const std::string* text :
         {&t.bar, &t.file, &t.set, &t.element, &t.shadow, &t.side, &t.width, &t.colour, &t.info})
        out += *text + kEnd;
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
