// Line-by-line text reading (CR LF, LF or lone CR end a line; a last line without line end is
// returned too, as BASIC's LINE INPUT does). Reads the whole file at open.
#pragma once

#include <cstddef>
#include <string>

namespace dos {

struct TextReader {
    std::string data;
    std::size_t pos = 0;
    bool open = false;
    bool Eof() const { return !open || pos >= data.size(); }
};
bool OpenText(const std::string& dos_path, TextReader& r);
bool ReadLine(TextReader& r, std::string& line);  // false at end (and reports 62 past the end)

}  // namespace dos
