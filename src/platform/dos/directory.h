// Directory entries of a DOS pattern (wildcards * and ?), 8.3 names only, in name order, and the
// files such a listing cannot name.
#pragma once

#include <string>
#include <vector>

namespace dos {

struct DirEntry {
    std::string name;  // upper-case 8.3, e.g. "DISK0001.TXT"
    long long size = 0;
    bool is_dir = false;
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0;
};
std::vector<DirEntry> ListDir(const std::string& dos_pattern);  // silent
// Files that a DOS pattern would take but that no listing can name: host names that are no 8.3
// names ("NINECHARS.TXT", "A.B.TXT", a name with a blank) and match the pattern with "*" taken
// across dots, and names that differ from a listed one only in case. Hidden host names (leading
// dot) and directories are left out. In host name order; silent, empty on a FAT drive.
struct UnlistedFile {
    std::string name;       // the host name in CP437
    std::string listed_as;  // the listed name it differs from only in case; "" when it is no 8.3 name
};
std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern);

}  // namespace dos
