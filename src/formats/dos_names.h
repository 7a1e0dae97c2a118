// The characters a DOS file name may hold: one rule, narrowed where a name comes from outside
// text or goes into a command line. Every reader of names from outside text (a command line, a
// DIR listing, a menu entry, a setting) checks them here, so that no piece of such text can act
// as a path, a wildcard or a second argument; what to do with a bad name stays with the reader.
#pragma once

#include <string_view>

namespace formats {

// Where a name is used; each narrows the one before it.
enum DosNameUse {
    // What DOS itself lets a directory entry hold: every byte above the blank except
    // " * + , . / : ; < = > ? [ \ ] | (the dot only parts name and extension). The DOS layer
    // shows a host file under DOS by this rule.
    kStoredName,
    // A name read from outside text: neither DEL (ASCII's delete code) nor byte 255 either, which
    // ends every field and record of the system's data files and looks like a blank on screen.
    // That leaves letters, digits, the bytes 128 to 254 and ! # $ % & ' ( ) - @ ^ _ ` { } ~.
    kNameFromText,
    // A name that stands unquoted in a batch-file line and beside a POSIX shell's quoting: ASCII
    // letters, digits, "_" and "-" only. No command interpreter gives these a meaning ($ ~ ! ` are
    // the shell's, % the batch file's, & ^ ( ) the newer command lines'), and they are spelled the
    // same in CP437 and in the host's encoding.
    kUnquotedName,
};

constexpr bool IsDosNameChar(unsigned char c, DosNameUse use) {
    if (c <= ' ' ||
        std::string_view("\"*+,./:;<=>?[\\]|").find(static_cast<char>(c)) != std::string_view::npos)
        return false;
    switch (use) {
        case kStoredName:
            return true;
        case kNameFromText:
            return c != 127 && c != 255;
        case kUnquotedName:
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-';
    }
    return false;
}

// True when text is not empty and each of its bytes is a DOS name character (no length check).
constexpr bool AllDosNameChars(std::string_view text, DosNameUse use) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDosNameChar(static_cast<unsigned char>(c), use)) return false;
    return true;
}

}  // namespace formats
