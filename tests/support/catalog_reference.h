// The reference coding of a description file, line by line through CleanLine and PackLine,
// against which the conversion's fast coder is checked (tests and the fuzz target).
#pragma once

#include <string>
#include <vector>

#include "formats/catalog_record.h"
#include "formats/catalog_text_coder.h"

namespace support {

// The coded lines of a description file: up to Ctrl-Z, lines ended by CR LF, LF or CR, at most
// the conversion's line limit.
inline std::vector<std::string> LineByLineCatalog(const std::string& text) {
    std::vector<std::string> coded;
    const std::string data = text.substr(0, text.find('\x1a'));
    std::size_t pos = 0;
    while (pos < data.size() && static_cast<int>(coded.size()) < formats::kMaxDescriptionLines) {
        std::size_t end = data.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = data.size();
        std::string line = formats::CleanLine(data.substr(pos, end - pos));
        formats::PackLine(line);
        coded.push_back(line);
        pos = end + 1;
        if (end < data.size() && data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
    }
    return coded;
}

}  // namespace support
