// Reading the conversion's file mask and DOS directory listings. Both take outside text (the
// command line, the listing file) and must never let a piece of it act as a path or command.
#include "catalog/listing.h"

#include <string_view>

#include "formats/capitals.h"
#include "formats/dos_names.h"

namespace catalog {

namespace {

bool IsName(std::string_view name) {
    return name.size() <= 8 && formats::AllDosNameChars(name, formats::kNameFromText);
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool IsTxt(std::string_view ext) {
    if (ext.size() != 3) return false;
    auto up = [](char c) { return static_cast<char>(formats::Capital(static_cast<unsigned char>(c))); };
    return up(ext[0]) == 'T' && up(ext[1]) == 'X' && up(ext[2]) == 'T';
}

// One listing line as a base name, or "" when it is not a file line.
std::string FileLineName(std::string_view line) {
    if (line.empty() || static_cast<unsigned char>(line[0]) <= 32) return "";
    std::string_view name, ext;
    std::size_t blank = line.find(' ');
    std::string_view first = line.substr(0, blank);
    std::size_t dot = first.find('.');
    if (dot != std::string_view::npos) {
        // Listings that print "NAME.EXT" as one word.
        name = first.substr(0, dot);
        ext = first.substr(dot + 1);
    } else {
        if (first.size() > 8 || line.size() < 12 || line[8] != ' ') return "";
        name = Trimmed(line.substr(0, 8));
        if (name.size() != first.size()) return "";  // a blank inside columns 1-8
        ext = Trimmed(line.substr(9, 3));
    }
    if (!IsName(name) || !IsTxt(ext)) return "";
    return std::string(name);
}

}  // namespace

std::string MaskFromArgument(const std::string& file_argument) {
    if (file_argument.find("..") != std::string::npos) return "";
    std::string mask = file_argument.substr(0, file_argument.find('.'));
    if (mask.empty()) return "";
    for (char c : mask) {
        auto b = static_cast<unsigned char>(c);
        if (!formats::IsDosNameChar(b, formats::kNameFromText) && c != '*' && c != '?') return "";
    }
    return mask;
}

std::vector<std::string> ListingNames(const std::string& listing) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find_first_of("\r\n", start);
        if (end == std::string::npos) end = listing.size();
        std::string name = FileLineName(std::string_view(listing).substr(start, end - start));
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

}  // namespace catalog
