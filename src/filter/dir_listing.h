// Reading a DOS DIR listing as a list of file names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace filter {

struct ListedFile {
    std::string name;  // name column + extension, e.g. "DISK0001.TXT"
    bool valid;        // false when the name column holds characters no DOS name has
};

// Every line of the listing that does not start with a blank or a control character (the
// head and summary lines of DIR do) names a file in its first 8 columns, the DOS listing's
// name column; the name is that column without trailing blanks + extension. Lines may end in
// CR LF, LF or CR; any bytes are accepted.
std::vector<ListedFile> ListingNames(std::string_view listing, const std::string& extension = ".TXT");

// A name column a DOS file name can carry: letters, digits, bytes above 127 and the
// punctuation DOS allows in names; no path separators, wildcards, dots or blanks.
bool ValidNameColumn(std::string_view column);

}  // namespace filter
