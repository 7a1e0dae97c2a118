// The characters a DOS file name may hold. Every reader of names from outside text (a command
// line, a DIR listing, a menu entry) checks them here, so that no piece of such text can act as
// a path, a wildcard or a second argument; what to do with a bad name stays with the reader.
#pragma once

#include <string_view>

namespace frame {

// A letter, a digit, a byte from 128 to 254 or one of the punctuation marks DOS allows in names.
// Never a blank, a control code, a dot, a path separator, a wildcard or a redirection.
constexpr bool IsDosNameChar(unsigned char c) {
    if (c >= 128) return c != 255;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(c)) != std::string_view::npos;
}

// True when text is not empty and each of its bytes is a DOS name character (no length check).
constexpr bool AllDosNameChars(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsDosNameChar(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace frame
