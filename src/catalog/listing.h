// The names the conversion works on: the file mask taken from the command line, and the
// description files read from a DOS directory listing. Pure functions on CP437 text.
#pragma once

#include <string>
#include <vector>

namespace catalog {

// The mask of the unattended run: the file argument cut at its first "." ("DISK0001.TXT" gives
// "DISK0001"; wildcards "*" and "?" stay). Returns "" when the argument is refused: empty, a
// drive, a path separator, "..", or a character that a DOS file name cannot hold (so nothing of
// the argument can reach the command line of DIR but a name pattern).
std::string MaskFromArgument(const std::string& file_argument);

// The base names of the description files in the text of a DIR listing. A file line begins
// with a non-blank character and holds the name in columns 1-8 and the extension in columns
// 10-12 ("DISK0001 TXT     2716 04.03.94 12:00"); heading and summary lines begin with a
// blank. Lines that do not hold a valid name with the extension TXT (a message such as "File
// not found" in column 1) are not file lines. Names keep the listing's spelling.
std::vector<std::string> ListingNames(const std::string& listing);

}  // namespace catalog
