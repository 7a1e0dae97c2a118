// The names of the keys, for the kit, the frame and the programs alike. A key is kept in DOS
// form: an ordinary key is its character, an extended key CHR$(0) + its scan code, Ctrl-Break
// CHR$(0) + CHR$(0). Every keyboard key the code names is named here and nowhere else; the
// keys that a screen gives its own mouse fields are named where that screen registers them.
#pragma once

#include <string>

namespace kit::key {

// Codes of the named ordinary keys, as GetLastKey and the menus report them; the keys below are
// made from them.
namespace ascii {
inline constexpr char kBackspace = 8, kTab = 9, kReturn = 13, kEsc = 27;
}  // namespace ascii

// Scan codes of the named extended keys; the keys below are made from them.
namespace scan {
inline constexpr int kShiftTab = 15;
inline constexpr int kAltX = 45;
inline constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63;
inline constexpr int kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67, kF10 = 68;
inline constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77;
inline constexpr int kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr int kShiftF1 = 84;
inline constexpr int kCtrlPgDn = 118, kCtrlPgUp = 132;
}  // namespace scan

// The extended key of a scan code.
inline std::string Ext(int scan) {
    return std::string(1, '\0') + static_cast<char>(scan);
}

// The (ASCII, scan) byte pair of a key, as KeyStuff, FieldInputExitKeys and the menus' extra
// keys take them: an ordinary key with scan code 0 (which no reader of a pair looks at when
// the ASCII code is there), an extended key as it stands.
inline std::string Pair(const std::string& key) {
    return key.size() == 1 ? key + '\0' : key;
}

inline const std::string kEsc(1, ascii::kEsc);
inline const std::string kReturn(1, ascii::kReturn);
inline const std::string kTab(1, ascii::kTab);
inline const std::string kBackspace(1, ascii::kBackspace);
inline const std::string kCtrlBreak = std::string(2, '\0');

inline const std::string kF1 = Ext(scan::kF1), kF2 = Ext(scan::kF2), kF3 = Ext(scan::kF3);
inline const std::string kF4 = Ext(scan::kF4), kF5 = Ext(scan::kF5), kF6 = Ext(scan::kF6);
inline const std::string kF7 = Ext(scan::kF7), kF8 = Ext(scan::kF8), kF9 = Ext(scan::kF9);
inline const std::string kF10 = Ext(scan::kF10);
inline const std::string kShiftF1 = Ext(scan::kShiftF1), kShiftTab = Ext(scan::kShiftTab);
inline const std::string kAltX = Ext(scan::kAltX);
inline const std::string kUp = Ext(scan::kUp), kDown = Ext(scan::kDown);
inline const std::string kLeft = Ext(scan::kLeft), kRight = Ext(scan::kRight);
inline const std::string kHome = Ext(scan::kHome), kEnd = Ext(scan::kEnd);
inline const std::string kPgUp = Ext(scan::kPgUp), kPgDn = Ext(scan::kPgDn);
inline const std::string kCtrlPgUp = Ext(scan::kCtrlPgUp), kCtrlPgDn = Ext(scan::kCtrlPgDn);
inline const std::string kIns = Ext(scan::kIns), kDel = Ext(scan::kDel);

}  // namespace kit::key
