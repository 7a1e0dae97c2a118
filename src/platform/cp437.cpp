// Conversions between CP437 bytes and UTF-8 at run time.
#include "platform/cp437.h"

namespace cp437 {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00FC has its top bits 3 and low six bits 0x3C, so it goes out as C3 BC.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Control codes come out as glyphs, not as controls: byte 10 becomes U+25D9, so line ends must be
// added after the conversion.
std::string ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    // Unsigned, so that bytes from 128 up don't turn into negative table indexes.
    for (unsigned char b : s) {
        AppendUtf8(out, b == 0 ? U' ' : kUnicode[b]);  // the table holds ASCII as it is
    }
    return out;
}

std::string FromUtf8(std::string_view s, bool* ok) {
    std::string out;
    // Enough for any input, since each output byte uses up at least one input byte.
    out.reserve(s.size());
    if (ok) *ok = true;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t c = 0;
        // DecodeUtf8 moves i on even when it fails, so the loop ends.
        int code = DecodeUtf8(s, i, c) ? FromUnicode(c) : -1;
        if (code < 0) {
            code = '?';
            if (ok) *ok = false;
        }
        out += static_cast<char>(code);
    }
    return out;
}

}  // namespace cp437
