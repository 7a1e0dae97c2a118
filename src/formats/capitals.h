// The capital of a CP437 letter: the one rule of every text the programs put in capitals (the
// search words, the form headings, the disk colours, the hot keys, the command line).
#pragma once

#include <string>
#include <string_view>

namespace formats {

// a-z and the small letters that have a capital in the code page (ä Ä, ö Ö, ü Ü, é É, å Å, æ Æ,
// ñ Ñ, ç Ç). Every other byte, ß and the accented letters without a capital among them, stays as
// it is.
constexpr unsigned char Capital(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // ä Ä, ö Ö, ü Ü, é É, å Å, æ Æ, ñ Ñ, ç Ç
    constexpr unsigned char kPairs[][2] = {{0x84, 0x8E}, {0x94, 0x99}, {0x81, 0x9A}, {0x82, 0x90},
                                           {0x86, 0x8F}, {0x91, 0x92}, {0xA4, 0xA5}, {0x87, 0x80}};
    for (const auto& pair : kPairs)
        if (c == pair[0]) return pair[1];
    return c;
}

// The text in capitals, letter by letter with Capital.
std::string Upper(std::string_view s);

}  // namespace formats
