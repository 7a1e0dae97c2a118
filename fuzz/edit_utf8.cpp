// The editor's round trip and the UTF-8 decoder. Any CP437 bytes go to UTF-8 and come back
// unchanged; arbitrary bytes as an editor's UTF-8 are either refused at a place inside the text
// or give CP437 bytes that go round again unchanged.
#include <cstdlib>

#include "fuzz_env.h"
#include "platform/cp437.h"
#include "platform/dos/edit_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzenv::Bytes(data, size);
    std::string back;
    dos::EditRefusal where;

    // CP437 -> UTF-8 -> CP437 keeps every byte string.
    const std::string utf8 = dos::EditTextToUtf8(bytes);
    if (!dos::EditTextFromUtf8(utf8, back, where) || back != bytes) std::abort();

    // The same bytes as an editor's UTF-8.
    where = {};
    if (dos::EditTextFromUtf8(bytes, back, where)) {
        std::string again;
        if (!dos::EditTextFromUtf8(dos::EditTextToUtf8(back), again, where) || again != back) std::abort();
        if (back.size() > bytes.size()) std::abort();
    } else {
        if (where.line < 1 || where.column < 1) std::abort();
        if (where.line - 1 > static_cast<int>(size) || where.column > static_cast<int>(size)) std::abort();
    }

    // The decoder steps through any bytes, one character or malformed byte at a time.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t at = i;
        char32_t c = 0;
        const bool ok = cp437::DecodeUtf8(bytes, i, c);
        if (i <= at || i > bytes.size() || i - at > 4) std::abort();
        if (ok) {
            if (c > 0x10FFFF) std::abort();
            std::string one;
            cp437::AppendUtf8(one, c);
            if (one != bytes.substr(at, i - at)) std::abort();  // no overlong form accepted
        }
    }

    // The screen-text conversion: valid UTF-8 without loss, and as many characters as bytes.
    bool ok = false;
    const std::string screen = cp437::FromUtf8(bytes, &ok);
    if (ok && cp437::FromUtf8(cp437::ToUtf8(screen)) != screen) {
        // ToUtf8 shows code 0 as a blank; only that may differ.
        std::string zero_as_blank = screen;
        for (char& ch : zero_as_blank)
            if (ch == 0) ch = ' ';
        if (cp437::FromUtf8(cp437::ToUtf8(screen)) != zero_as_blank) std::abort();
    }
    return 0;
}
