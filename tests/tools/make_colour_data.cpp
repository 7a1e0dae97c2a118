// Writes the colour editor's delivered data files into a directory (the repository's sample/
// holds the copies this tool writes): <marker>.VLX with the first-start settings, the menu
// texts and the default block, and the manual and order form as 80-column pieces.
//   make_colour_data DIR
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "colours/data_file.h"
#include "colours/editor.h"
#include "formats/colour_block.h"
#include "platform/cp437.h"
#include "programs/colour_block.h"

namespace {

// The colour editor's delivered block.
const unsigned char kDefaultBlock[formats::kBlockSize] = {DELIVERED_COLOUR_SETS, 4, 1, 8};

// Joins the lines into one run of 80-byte pieces without line ends, so piece n starts at byte n *
// 80. The 18 lines of the manual give 1440 bytes, the 9 of the order form 720.
std::string Pieces(const std::vector<std::string>& lines) {
    std::string out;
    // Taken by value, because the padding below changes the line.
    for (std::string line : lines) {
        // Pads with blanks and would cut a longer line at 80. resize counts bytes, which equals
        // columns only because the texts are already in code page 437; in UTF-8 an "ä" would take
        // two bytes and shorten its row.
        line.resize(80, ' ');
        out += line;
    }
    return out;
}

// The blanks inside the lines are part of the layout and reach the file unchanged.
const std::vector<std::string> kManual = {
    "                      F A R B E D I T O R   -   H A N D B U C H"_cp,
    ""_cp,
    " Jedes Programm des Katalog-Systems trägt seine Menüfarben in einer Farbliste"_cp,
    " in der eigenen Programmdatei. Der Farbeditor findet diese Liste, zeigt sie im"_cp,
    " Vorschaubild sofort mit jeder Änderung und schreibt sie beim Speichern zurück."_cp,
    ""_cp,
    " DATEI     Laden: die Farben eines Programms holen (Pfad ohne .EXE eingeben)."_cp,
    "           Speichern: die Farben in das Programm schreiben."_cp,
    " FARBEN    Menüleiste, Ebene 1 bis 4 oder Monochrom wählen, dann das Element:"_cp,
    "           Rahmenart (Ziffer 0-9) oder eine Farbe aus dem Farbraster (Maus,"_cp,
    "           oder RETURN und einen Wert von 1 bis 127 eingeben)."_cp,
    "           Reset setzt alle Farben auf die Standardwerte zurück."_cp,
    " SCHATTEN  Seite, Breite und Farbe des Schattens der Menüfenster."_cp,
    " HILFE     dieses Handbuch, der Bestellschein und die Zeilenzahl des Schirms."_cp,
    " ENDE      beendet den Farbeditor."_cp,
    ""_cp,
    " Mit den Pfeiltasten links und rechts wechseln Sie zwischen den Menüs,"_cp,
    " ESC führt zur Menüleiste zurück."_cp,
};

const std::vector<std::string> kOrderForm = {
    "                          B E S T E L L S C H E I N"_cp,
    ""_cp,
    " Name     : ________________________________________________"_cp,
    " Straße   : ________________________________________________"_cp,
    " PLZ, Ort : ________________________________________________"_cp,
    ""_cp,
    " Hiermit bestelle ich den Farbeditor zum Preis von ______ DM."_cp,
    ""_cp,
    " Datum, Unterschrift: ______________________________________"_cp,
};

// Replaces the file at path. Binary mode keeps the bytes as they are on every platform. The
// directory must already exist: if the file cannot be opened, the stream stays failed and the
// result is false.
bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage ends with 2, so a calling script can tell it from a failed write, which ends
    // with 1.
    if (argc != 2) {
        std::cerr << "usage: make_colour_data DIR\n";
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    // The length is given because a string made from the pointer alone would stop at the first
    // zero byte.
    const std::string block(reinterpret_cast<const char*>(kDefaultBlock), sizeof kDefaultBlock);
    // BuildDataFile is handed only the block, so the editor's state is put back to its start
    // values before it is called.
    colours::ResetEditor();
    // The first eight bytes of the block are the marker and name the .VLX file. The chain stops at
    // the first failed write, and the files after it are then not written.
    bool ok = Write(dir + block.substr(0, 8) + ".VLX", colours::BuildDataFile(block)) &&
              Write(dir + "HANDBUCH.BIN", Pieces(kManual)) && Write(dir + "BESTELLE.BIN", Pieces(kOrderForm));
    return ok ? 0 : 1;
}
