// RIGON.INI, the heading-menu file: loading, the backup as RIGON.OLD, the TEST step that
// normalises the 21 blocks of 20 entry lines in place and builds the menus from them, and
// saving. Entry lines have fixed columns; a line too short for a column reads as blanks
// there and keeps its length when columns are written. The file is rewritten only from a
// load that took all of it and after its backup was written.
#include <string_view>

#include "formats/capitals.h"
#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/errors.h"
#include "frame/messages.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/files.h"
#include "platform/dos/text_reader.h"
#include "setup/settings.h"
#include "setup/setup_files.h"

namespace setup {

namespace {

constexpr int kFirstBlockLine = 38;  // line of entry 1 of block 0
constexpr int kBlockStride = 24;     // 20 entry lines and 4 free lines

// count characters from 1-based column col; positions past the end of the line read as blanks.
std::string Columns(const std::string& line, int col, int count) {
    std::string out(count, ' ');
    for (int i = 0; i < count; ++i) {
        std::size_t pos = static_cast<std::size_t>(col - 1 + i);
        if (pos < line.size()) out[i] = line[pos];
    }
    return out;
}

// Writes text over the line from 1-based column col; the line's length stays as it was.
void WriteColumns(std::string& line, int col, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t pos = static_cast<std::size_t>(col - 1) + i;
        if (pos >= line.size()) return;
        line[pos] = text[i];
    }
}

bool IsSeparatorKey(char c) {
    static const std::string kSeparators = "-=─═≡∙·■"_cp;
    return kSeparators.find(c) != std::string::npos;
}

bool IsOneOf(const std::string& ext, std::initializer_list<std::string_view> list) {
    for (auto e : list)
        if (ext == e) return true;
    return false;
}

void RemoveAll(std::string& s, const std::string& what) {
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what)) s.erase(p, what.size());
}

// Text behind the end-of-file mark: lines the load leaves out. More marks and line ends there
// hold none.
bool TextAfterEndMark(const std::string& bytes, std::size_t mark) {
    return mark != std::string::npos && bytes.find_first_not_of("\x1a\r\n", mark) != std::string::npos;
}

std::string NotSavedText(MenuKeep why) {
    std::string reason;
    switch (why) {
        case MenuKeep::kTooLong:
            reason =
                frame::Text("RIGON.INI HAT MEHR ALS 1000 ZEILEN.", "RIGON.INI HAS MORE THAN 1000 LINES.");
            break;
        case MenuKeep::kEmpty:
            reason = frame::Text("RIGON.INI IST LEER.", "RIGON.INI IS EMPTY.");
            break;
        case MenuKeep::kAfterEndMark:
            reason = frame::Text("RIGON.INI HAT ZEILEN NACH DEM DATEIENDE-ZEICHEN (CTRL-Z).",
                                 "RIGON.INI HAS LINES AFTER ITS END-OF-FILE MARK (CTRL-Z).");
            break;
        default:
            reason =
                frame::Text("RIGON.OLD KONNTE NICHT GESCHRIEBEN WERDEN.", "RIGON.OLD COULD NOT BE WRITTEN.");
            break;
    }
    return std::string("0|") +
           frame::Text("0RIGON.INI WURDE NICHT GESPEICHERT:|", "0RIGON.INI WAS NOT SAVED:|") + "0" + reason +
           "|" +
           frame::Text("0RIGON.INI und RIGON.OLD bleiben unverändert.|"_cp,
                       "0RIGON.INI and RIGON.OLD are left as they were.|") +
           "0|";
}

}  // namespace

void LoadMenuFile() {
    SetupState& s = S();
    s.MenuLines.assign(kMaxMenuLines + 1, std::string());
    s.MenuLineCount = 0;
    s.MenuLoaded = false;
    s.MenuKept = MenuKeep::kNone;
    if (!dos::ReadFile(SetupPath("RIGON.INI"), s.MenuFileBytes)) return;
    s.MenuLoaded = true;
    // The lines end at the DOS end-of-file mark, as sequential input does; the backup keeps it all.
    const std::size_t mark = s.MenuFileBytes.find('\x1a');
    if (TextAfterEndMark(s.MenuFileBytes, mark)) s.MenuKept = MenuKeep::kAfterEndMark;
    dos::TextReader r;
    r.data = s.MenuFileBytes.substr(0, mark);
    // A file without any text (an editor that emptied it) is no heading menu: saved, it would
    // pass its emptiness on to RIGON.OLD at the next start, and the last good copy were gone.
    if (r.data.find_first_not_of(" \t\r\n") == std::string::npos) s.MenuKept = MenuKeep::kEmpty;
    r.open = true;
    std::string line;
    while (!r.Eof() && dos::ReadLine(r, line)) {
        if (s.MenuLineCount == kMaxMenuLines) {
            s.MenuKept = MenuKeep::kTooLong;
            frame::RaiseError(
                dos::DosError::SubscriptOutOfRange);  // more lines than the heading-menu table holds
            return;
        }
        s.MenuLines[++s.MenuLineCount] = line;
    }
}

void BackupMenuFile() {
    // Copied (from the bytes LoadMenuFile read) rather than renamed, so that RIGON.INI stays in
    // place until its normalised form has been written completely. Without a RIGON.INI read the
    // last backup is kept.
    // A load that did not take the whole file leaves both files as they are.
    SetupState& s = S();
    if (frame::SavesNothing() || !s.MenuLoaded || s.MenuKept != MenuKeep::kNone) return;
    // A backup that cannot be written says so (the trap is left idle): the last backup then
    // stays as it was, and so does RIGON.INI.
    frame::F().ErrorTrap = 0;
    if (!dos::WriteFile(SetupPath("RIGON.OLD"), s.MenuFileBytes)) s.MenuKept = MenuKeep::kNoBackup;
}

std::string TestMenuLine(std::string& line, std::string& file_reference) {
    std::string ext = formats::Upper(Columns(line, 12, 4));
    if (!IsOneOf(ext, {".KAT", ".EXE", ".COM", ".PCX"})) ext = ".KAT";
    WriteColumns(line, 12, ext);
    if (ext != ".KAT") {
        WriteColumns(line, 16, ",N");
        WriteColumns(line, 18, ",N");
    }
    std::string flag1 = formats::Upper(Columns(line, 17, 1));
    if (flag1 != "J") flag1 = "N";
    WriteColumns(line, 16, "," + flag1);
    std::string flag2 = formats::Upper(Columns(line, 19, 1));
    if (flag2 != "N") flag2 = "J";
    WriteColumns(line, 18, "," + flag2);

    std::string name = formats::Upper(Columns(line, 4, 8));
    const char key = Columns(line, 21, 1)[0];
    std::string text = line.size() > 22 ? line.substr(22) : std::string();
    if (IsSeparatorKey(key)) {
        name = std::string(8, ' ');
        text = std::string(80, ' ');
    } else if (key == '@') {
        name = std::string(8, ' ');
    }
    WriteColumns(line, 3, "=" + name);
    WriteColumns(line, 22, "," + text);

    file_reference = frame::TrimBoth(name) + ext + "|" + flag1 + flag2;
    return std::string(1, key) + frame::TrimBoth(text) + "|";
}

void TestMenuFile() {
    SetupState& s = S();
    for (int b = 0; b < kMenuBlocks; ++b) {
        std::string menu;
        for (int e = 1; e <= kBlockEntries; ++e) {
            int n = kFirstBlockLine + kBlockStride * b + (e - 1);
            menu += TestMenuLine(s.MenuLines[n], s.FileReferences[b][e]);
        }
        RemoveAll(menu, " |");  // empty entries
        int items = 0;
        for (char c : menu) items += c == '|';
        s.MenuStrings[b] = menu;
        s.ItemCounts[b] = items;
    }
    s.MainMenu = s.MenuStrings[0];
    s.MainItemCount = s.ItemCounts[0];
}

void SaveMenuFile() {
    SetupState& s = S();
    if (frame::SavesNothing() || !s.MenuLoaded) return;
    if (s.MenuKept != MenuKeep::kNone) {
        frame::InfoBox(0, 0, 64, NotSavedText(s.MenuKept));
        return;
    }
    std::string out;
    for (int i = 1; i <= s.MenuLineCount; ++i) out += frame::TrimRight(s.MenuLines[i]) + "\r\n";
    dos::WriteFile(SetupPath("RIGON.INI"), out);
}

}  // namespace setup
