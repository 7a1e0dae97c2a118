// The DIR listing reader: the listing is only a list of names, taken from the name column of
// each entry line. Names are checked so that a foreign line cannot lead outside the directory.
#include "filter/dir_listing.h"

#include "formats/dos_names.h"

namespace filter {

bool ValidNameColumn(std::string_view column) {
    return formats::AllDosNameChars(column, formats::kNameFromText);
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
