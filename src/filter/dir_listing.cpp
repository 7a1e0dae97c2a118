// The DIR listing reader: the listing is only a list of names, taken from the name column of
// each entry line. Names are checked so that a foreign line cannot lead outside the directory.
#include "filter/dir_listing.h"

namespace filter {

bool ValidNameColumn(std::string_view column) {
    if (column.empty()) return false;
    static constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
    for (char ch : column) {
        unsigned char c = static_cast<unsigned char>(ch);
        bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 128 ||
                  kPunctuation.find(ch) != std::string_view::npos;
        if (!ok || c == 255) return false;
    }
    return true;
}

std::vector<ListedFile> ListingNames(std::string_view listing, const std::string& extension) {
    std::vector<ListedFile> files;
    std::size_t pos = 0;
    while (pos < listing.size()) {
        std::size_t end = listing.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = listing.size();
        std::string_view line = listing.substr(pos, end - pos);
        pos = end;
        if (pos < listing.size() && listing[pos] == '\r') ++pos;
        if (pos < listing.size() && listing[pos] == '\n') ++pos;
        if (line.empty() || static_cast<unsigned char>(line[0]) <= 32) continue;
        std::string_view column = line.substr(0, 8);
        std::size_t last = column.find_last_not_of(' ');
        column = column.substr(0, last + 1);
        files.push_back({std::string(column) + extension, ValidNameColumn(column)});
    }
    return files;
}

}  // namespace filter
