// The terminal key decoder on arbitrary input bytes, as the terminal and plain backends call it:
// a key at a time from the front, with more bytes possibly to come or not. What a prefix
// decodes to must not change when more bytes follow, and a complete input always moves on.
#include <cstdlib>

#include "fuzz_env.h"
#include "platform/console/termcodes.h"

namespace {

using console::Event;
using console::termcodes::Decode;
using console::termcodes::DecodeOptions;

bool Same(const Event& a, const Event& b) {
    return a.kind == b.kind && a.key == b.key && a.row == b.row && a.col == b.col && a.button == b.button;
}

void Check(const Event& ev) {
    if (ev.kind == Event::kKey && (ev.key.empty() || ev.key.size() > 2)) std::abort();
    if (ev.kind == Event::kKey && ev.key.size() == 2 && ev.key[0] != '\0') std::abort();
    if (ev.kind == Event::kMouse) {
        if (ev.button != 1 && ev.button != 2 && ev.button != 4 && ev.button != 5) std::abort();
        if (ev.row < 1 || ev.col < 1) std::abort();
    }
    if (ev.kind != Event::kKey && ev.kind != Event::kMouse && ev.kind != Event::kNone) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool alt = data[0] & 1;
    const std::string_view all(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::string_view rest = all.substr(pos);
        Event done;
        const std::size_t used = Decode(rest, done, DecodeOptions{alt, true});
        if (used == 0 || used > rest.size()) std::abort();
        Check(done);
        // Fed a byte at a time: the first prefix that decodes gives the same key.
        for (std::size_t n = 1; n <= rest.size() && n <= 32; ++n) {
            Event part;
            const std::size_t got = Decode(rest.substr(0, n), part, DecodeOptions{alt, false});
            if (got == 0) continue;
            if (got != used || !Same(part, done)) std::abort();
            break;
        }
        pos += used;
    }
    return 0;
}
