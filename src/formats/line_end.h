// Where a text line ends: at its first CR or LF (a CR directly followed by LF ends the line as
// one). Shared by the frame's line cutter and the programs' line-by-line reading.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace formats {

// Offset of the first CR or LF in text, text.size() when there is none. Scans in steps,
// so a line costs about its own length even in a file whose lines end only in CR.
inline std::size_t LineEnd(std::string_view text) {
    constexpr std::size_t kStep = 256;
    for (std::size_t at = 0; at < text.size(); at += kStep) {
        const char* from = text.data() + at;
        std::size_t end = text.size() - at < kStep ? text.size() - at : kStep;
        const std::size_t step = end;
        for (char ch : {'\n', '\r'})
            if (const void* p = std::memchr(from, ch, end))
                end = static_cast<std::size_t>(static_cast<const char*>(p) - from);
        if (end < step) return at + end;
    }
    return text.size();
}

}  // namespace formats
