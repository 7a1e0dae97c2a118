// Decoding of terminal key input into DOS keys, and encoding of attributes and cell rows as SGR
// codes and UTF-8 glyphs. The key tables follow xterm's conventions (ctlseqs: CSI number ;
// modifier ~, SS3 P-S, modifier parameter 1 + shift 1 + alt 2 + ctrl 4) and the DOS scan codes
// of the extended keys.
#include "platform/console/termcodes.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/cp437.h"
#include "screenkit/keys.h"

namespace console::termcodes {

namespace {

namespace key = kit::key;
namespace scan = kit::key::scan;
using key::Ext;

// One key in its four DOS forms: plain (and with Shift, which the cursor block ignores),
// Shift, Ctrl, Alt scan codes.
struct KeyScans {
    const char* name;  // the ncurses capability name without its modifier digit
    int plain, shift, ctrl, alt;
};

constexpr KeyScans kKeys[] = {
    {"kUP", scan::kUp, scan::kUp, 141, 152},
    {"kDN", scan::kDown, scan::kDown, 145, 160},
    {"kLFT", scan::kLeft, scan::kLeft, 115, 155},
    {"kRIT", scan::kRight, scan::kRight, 116, 157},
    {"kHOM", scan::kHome, scan::kHome, 119, 151},
    {"kEND", scan::kEnd, scan::kEnd, 117, 159},
    {"kPRV", scan::kPgUp, scan::kPgUp, scan::kCtrlPgUp, 153},
    {"kNXT", scan::kPgDn, scan::kPgDn, scan::kCtrlPgDn, 161},
    {"kIC", scan::kIns, scan::kIns, 146, 162},
    {"kDC", scan::kDel, scan::kDel, 147, 163},
    {"F1", scan::kF1, scan::kShiftF1, 94, 104},
    {"F2", scan::kF2, 85, 95, 105},
    {"F3", scan::kF3, 86, 96, 106},
    {"F4", scan::kF4, 87, 97, 107},
    {"F5", scan::kF5, 88, 98, 108},
    {"F6", scan::kF6, 89, 99, 109},
    {"F7", scan::kF7, 90, 100, 110},
    {"F8", scan::kF8, 91, 101, 111},
    {"F9", scan::kF9, 92, 102, 112},
    {"F10", scan::kF10, 93, 103, 113},
    {"F11", 133, 135, 137, 139},
    {"F12", 134, 136, 138, 140},
};

const KeyScans* Find(std::string_view name) {
    for (const auto& k : kKeys)
        if (name == k.name) return &k;
    return nullptr;
}

// xterm modifier parameter (2 Shift, 3 Alt, 5 Ctrl, ...) applied to a key; Ctrl wins over Alt,
// Alt over Shift, as DOS has one scan code per key and modifier.
std::string WithModifier(const KeyScans& k, int modifier) {
    int m = modifier > 1 ? modifier - 1 : 0;
    if (m & 4) return Ext(k.ctrl);
    if (m & 2) return Ext(k.alt);
    if (m & 1) return Ext(k.shift);
    return Ext(k.plain);
}

std::string Fn(int n, int modifier) {
    std::string name = "F" + std::to_string(n);
    const KeyScans* k = Find(name);
    return k ? WithModifier(*k, modifier) : "";
}

// The keys whose CSI and SS3 sequences end in a letter (ESC [ A, ESC O P, ESC [ 1 ; 5 A).
struct LetterFinal {
    char final;
    const char* name;
};

constexpr LetterFinal kLetterFinals[] = {
    {'A', "kUP"},  {'B', "kDN"}, {'C', "kRIT"}, {'D', "kLFT"}, {'H', "kHOM"},
    {'F', "kEND"}, {'P', "F1"},  {'Q', "F2"},   {'R', "F3"},   {'S', "F4"},
};

std::string LetterKey(char final, int modifier) {
    for (const auto& l : kLetterFinals)
        if (l.final == final) return WithModifier(*Find(l.name), modifier);
    return "";
}

// Scan codes of Alt + letter (QWERTY rows) and Alt + digit.
int AltScan(unsigned char c) {
    static const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    static const int starts[] = {16, 30, 44};
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    for (int r = 0; r < 3; ++r)
        if (const char* p = std::strchr(rows[r], c); p && c) return starts[r] + static_cast<int>(p - rows[r]);
    if (c >= '1' && c <= '9') return 120 + (c - '1');
    if (c == '0') return 129;
    if (c == '-') return 130;
    if (c == '=') return 131;
    return 0;
}

// Names of ncurses' standard key codes.
struct Named {
    const char* name;
    std::string key;
};

const std::vector<Named>& NamedKeys() {
    static const std::vector<Named> table = {
        {"KEY_UP", key::kUp},        {"KEY_DOWN", key::kDown},      {"KEY_LEFT", key::kLeft},
        {"KEY_RIGHT", key::kRight},  {"KEY_HOME", key::kHome},      {"KEY_END", key::kEnd},
        {"KEY_PPAGE", key::kPgUp},   {"KEY_NPAGE", key::kPgDn},     {"KEY_IC", key::kIns},
        {"KEY_DC", key::kDel},       {"KEY_BTAB", key::kShiftTab},  {"KEY_BACKSPACE", key::kBackspace},
        {"KEY_ENTER", key::kReturn}, {"KEY_SLEFT", key::kLeft},     {"KEY_SRIGHT", key::kRight},
        {"KEY_SR", key::kUp},        {"KEY_SF", key::kDown},        {"KEY_SHOME", key::kHome},
        {"KEY_SEND", key::kEnd},     {"KEY_SPREVIOUS", key::kPgUp}, {"KEY_SNEXT", key::kPgDn},
        {"KEY_SIC", key::kIns},      {"KEY_SDC", key::kDel},        {"KEY_A1", key::kHome},
        {"KEY_A3", key::kPgUp},      {"KEY_C1", key::kEnd},         {"KEY_C3", key::kPgDn},
        {"KEY_FIND", key::kHome},    {"KEY_SELECT", key::kEnd},
    };
    return table;
}

// The number of a function key name "KEY_F(n)", 0 if it is none.
int FunctionKeyNumber(std::string_view name) {
    if (name.size() < 8 || name.substr(0, 6) != "KEY_F(" || name.back() != ')') return 0;
    int n = 0;
    for (char c : name.substr(6, name.size() - 7)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t Key(Event& ev, std::string key, std::size_t used) {
    ev = Event{};
    if (!key.empty()) {
        ev.kind = Event::kKey;
        ev.key = std::move(key);
    }
    return used;
}

std::size_t Mouse(Event& ev, int code, int col, int row, bool press, std::size_t used) {
    ev = Event{};
    if (!press || (code & 32)) return used;  // releases and motion while held mean nothing here
    if (row < 1 || col < 1) return used;     // no cell of the screen (X10 bytes below 33)
    int b = code & ~(4 | 8 | 16);            // shift, meta, ctrl bits
    int button = b == 0 ? 1 : b == 2 ? 2 : b == 64 ? 4 : b == 65 ? 5 : 0;
    if (button == 0) return used;
    ev.kind = Event::kMouse;
    ev.button = button;
    ev.row = row;
    ev.col = col;
    return used;
}

// CSI sequence after ESC [ : parameters, then a final byte 0x40-0x7E.
std::size_t DecodeCsi(std::string_view b, Event& ev, const DecodeOptions& opt) {
    // X10 mouse: ESC [ M cb cx cy, each byte offset by 32.
    if (b.size() >= 3 && b[2] == 'M') {
        if (b.size() < 6) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
        int cb = static_cast<unsigned char>(b[3]) - 32;
        int cx = static_cast<unsigned char>(b[4]) - 32;
        int cy = static_cast<unsigned char>(b[5]) - 32;
        return Mouse(ev, (cb & 3) == 3 ? 35 : cb, cx, cy, (cb & 3) != 3, 6);
    }
    // Linux console function keys: ESC [ [ A .. ESC [ [ E are F1-F5.
    if (b.size() >= 3 && b[2] == '[') {
        if (b.size() < 4) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
        if (b[3] >= 'A' && b[3] <= 'E') return Key(ev, Fn(b[3] - 'A' + 1, 1), 4);
        return Key(ev, "", 4);
    }
    std::size_t i = 2;
    bool sgr_mouse = i < b.size() && b[i] == '<';
    if (sgr_mouse) ++i;
    std::vector<int> params;
    int cur = -1;
    for (; i < b.size(); ++i) {
        char c = b[i];
        if (IsDigit(c)) {
            cur = (cur < 0 ? 0 : cur * 10) + (c - '0');
            if (cur > 100000) cur = 100000;
        } else if (c == ';') {
            params.push_back(cur < 0 ? 1 : cur);
            cur = -1;
        } else if (c >= 0x40 && c <= 0x7E) {
            break;
        } else if (c < 0x20 || c > 0x3F) {
            return Key(ev, key::kEsc, 1);  // not a CSI sequence after all
        }
    }
    if (i >= b.size()) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
    params.push_back(cur < 0 ? 1 : cur);
    char final = b[i];
    std::size_t used = i + 1;
    if (sgr_mouse) {
        if ((final != 'M' && final != 'm') || params.size() < 3) return Key(ev, "", used);
        return Mouse(ev, params[0], params[1], params[2], final == 'M', used);
    }
    int first = params[0];
    int mod = params.size() >= 2 ? params[1] : 1;
    auto key = [&](const char* name) {
        const KeyScans* k = Find(name);
        return Key(ev, WithModifier(*k, mod), used);
    };
    if (final == 'Z') return Key(ev, key::kShiftTab, used);
    if (final != '~') return Key(ev, LetterKey(final, mod), used);
    switch (first) {
        case 1:
        case 7:
            return key("kHOM");
        case 2:
            return key("kIC");
        case 3:
            return key("kDC");
        case 4:
        case 8:
            return key("kEND");
        case 5:
            return key("kPRV");
        case 6:
            return key("kNXT");
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return Key(ev, Fn(first - 10, mod), used);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return Key(ev, Fn(first - 11, mod), used);
        case 23:
        case 24:
            return Key(ev, Fn(first - 12, mod), used);
        default:
            return Key(ev, "", used);
    }
}

// True when b is the start of a UTF-8 character whose last bytes have not come yet.
bool UnfinishedUtf8(std::string_view b) {
    auto c0 = static_cast<unsigned char>(b[0]);
    std::size_t extra = (c0 & 0xE0) == 0xC0 ? 1 : (c0 & 0xF0) == 0xE0 ? 2 : (c0 & 0xF8) == 0xF0 ? 3 : 0;
    if (b.size() > extra) return false;
    for (std::size_t k = 1; k < b.size(); ++k)
        if ((static_cast<unsigned char>(b[k]) & 0xC0) != 0x80) return false;
    return true;
}

// The CP437 byte of the UTF-8 character at the front of b (length in len), -1 if CP437 lacks it;
// a byte that starts no valid UTF-8 character is taken as a CP437 byte of its own.
int Utf8Char(std::string_view b, std::size_t& len) {
    auto c0 = static_cast<unsigned char>(b[0]);
    int extra = (c0 & 0xE0) == 0xC0 ? 1 : (c0 & 0xF0) == 0xE0 ? 2 : (c0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || b.size() < static_cast<std::size_t>(extra) + 1) {
        len = 1;
        return c0;
    }
    char32_t cp = c0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto ck = static_cast<unsigned char>(b[k]);
        if ((ck & 0xC0) != 0x80) {
            len = 1;
            return c0;
        }
        cp = (cp << 6) | (ck & 0x3F);
    }
    len = static_cast<std::size_t>(extra) + 1;
    return cp < 0x80 ? -1 : cp437::FromUnicode(cp);
}

}  // namespace

std::string FromKeyName(std::string_view name) {
    if (int n = FunctionKeyNumber(name); n > 0) {
        // terminfo's F13-F24 are Shift-F1..F12, F25-F36 Ctrl, F49-F60 Alt (xterm's numbering).
        if (n <= 12) return Fn(n, 1);
        if (n <= 24) return Fn(n - 12, 2);
        if (n <= 36) return Fn(n - 24, 5);
        if (n >= 49 && n <= 60) return Fn(n - 48, 3);
        return "";
    }
    for (const auto& k : NamedKeys())
        if (name == k.name) return k.key;
    // Extended capabilities: the base name followed by the xterm modifier digit (kNXT5).
    if (name.size() >= 3 && name[0] == 'k' && IsDigit(name.back())) {
        const KeyScans* k = Find(name.substr(0, name.size() - 1));
        if (k) return WithModifier(*k, name.back() - '0');
    }
    return "";
}

std::size_t Decode(std::string_view b, Event& ev, DecodeOptions opt) {
    ev = Event{};
    if (b.empty()) return 0;
    auto c = static_cast<unsigned char>(b[0]);
    if (c == 0x1B) {
        if (b.size() == 1) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
        char n = b[1];
        if (n == '[') return DecodeCsi(b, ev, opt);
        if (n == 'O') {
            if (b.size() < 3) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
            // SS3 with a modifier digit before the final byte (ESC O 2 P is Shift-F1).
            if (IsDigit(b[2])) {
                if (b.size() < 4) return opt.complete ? Key(ev, key::kEsc, 1) : 0;
                if (b[3] >= 'P' && b[3] <= 'S') return Key(ev, Fn(b[3] - 'P' + 1, b[2] - '0'), 4);
                return Key(ev, "", 4);
            }
            if (b[2] == 'M') return Key(ev, key::kReturn, 3);  // keypad Enter
            return Key(ev, LetterKey(b[2], 1), 3);
        }
        if (opt.alt_prefix) {
            if (int scan = AltScan(static_cast<unsigned char>(n)); scan) return Key(ev, Ext(scan), 2);
        }
        return Key(ev, key::kEsc, 1);
    }
    if (c == 3) return Key(ev, key::kCtrlBreak, 1);  // Ctrl-C acts as Ctrl-Break
    if (c == 0x7F || c == 8) return Key(ev, key::kBackspace, 1);
    if (c == '\n') return Key(ev, key::kReturn, 1);
    if (c == 0) return Key(ev, "", 1);
    if (c < 0x80) return Key(ev, std::string(1, static_cast<char>(c)), 1);
    if (!opt.complete && UnfinishedUtf8(b)) return 0;  // the character's other bytes follow
    std::size_t len = 1;
    int code = Utf8Char(b, len);
    if (code < 0) return Key(ev, "", len);
    return Key(ev, std::string(1, static_cast<char>(code)), len);
}

bool TakeEvent(std::string& pending, Event& ev, DecodeOptions opt, const std::function<bool()>& more) {
    while (!pending.empty()) {
        std::size_t used = Decode(pending, ev, opt);
        if (used == 0) {
            if (more()) continue;
            used = Decode(pending, ev, {opt.alt_prefix, true});
        }
        pending.erase(0, used);
        if (ev.kind != Event::kNone) return true;
    }
    return false;
}

bool MonoHidden(int attr) {
    return (attr & 0x77) == 0;
}

namespace {

// ANSI colour n is red 1, green 2, blue 4; DOS has blue 1, green 2, red 4.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ForegroundCode(int fg) {
    return fg < 8 ? 30 + kAnsi[fg] : 90 + kAnsi[fg - 8];
}
int BackgroundCode(int bg) {
    return bg < 8 ? 40 + kAnsi[bg] : 100 + kAnsi[bg - 8];
}

}  // namespace

std::string Sgr(int attr, bool mono) {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
    if (mono) {
        // As a monochrome adapter: foreground 1 underlines, background 7 with a dark foreground
        // is reverse, the intensity bit brightens; other colours show as normal text.
        std::string s = "\x1b[0";
        bool reverse = (bg & 7) != 0 && (fg & 7) == 0;
        if (reverse) s += ";7";
        if (!reverse && (fg & 7) == 1) s += ";4";
        if (fg & 8) s += ";1";
        return s + "m";
    }
    return "\x1b[0;" + std::to_string(ForegroundCode(fg)) + ";" + std::to_string(BackgroundCode(bg)) + "m";
}

std::string SgrChange(int from, int to, bool mono) {
    if (mono || from < 0) return Sgr(to, mono);
    std::string params;
    if ((from & 0x0F) != (to & 0x0F)) params = std::to_string(ForegroundCode(to & 0x0F));
    if ((from & 0xF0) != (to & 0xF0))
        params += (params.empty() ? "" : ";") + std::to_string(BackgroundCode((to >> 4) & 0x0F));
    return params.empty() ? "" : "\x1b[" + params + "m";
}

const std::string& Glyph(unsigned char ch) {
    static const auto table = [] {
        std::array<std::string, 256> t;
        for (int i = 1; i < 256; ++i) cp437::AppendUtf8(t[i], cp437::kUnicode[i]);
        t[0] = " ";
        return t;
    }();
    return table[ch];
}

namespace {

bool Blank(const screen::Cell& cell, bool mono) {
    return cell.ch == ' ' || cell.ch == 0 || (mono && MonoHidden(cell.attr));
}

// A blank that shows nothing but the background an attribute-7 blank has.
bool PlainBlank(const screen::Cell& cell, bool mono) {
    if (!Blank(cell, mono)) return false;
    if (!mono) return (cell.attr & 0xF0) == 0;
    return Sgr(cell.attr & ~0x08, true) == Sgr(0x07, true);  // brightness shows on no blank
}

}  // namespace

std::string SgrLine(const std::vector<screen::Cell>& cells, bool mono) {
    std::size_t end = cells.size();
    while (end > 0 && PlainBlank(cells[end - 1], mono)) --end;
    if (end == 0) return "";
    std::string out;
    int attr = -1;
    for (std::size_t i = 0; i < end; ++i) {
        const screen::Cell& cell = cells[i];
        if (cell.attr != attr) {
            attr = cell.attr;
            out += Sgr(attr, mono);
        }
        out += mono && MonoHidden(cell.attr) ? std::string(" ") : Glyph(cell.ch);
    }
    return out + "\x1b[0m";
}

std::string PlainLine(std::span<const screen::Cell> cells) {
    std::size_t end = cells.size();
    while (end > 0 && Blank(cells[end - 1], false)) --end;
    std::string out;
    for (std::size_t i = 0; i < end; ++i) out += Glyph(cells[i].ch);
    return out;
}

}  // namespace console::termcodes
