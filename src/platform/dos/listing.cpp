// Directory entries of a DOS pattern: the host directory's entries that have an 8.3 form and
// match the pattern, in name order. Host names that are no 8.3 names (long names, names with a
// leading dot such as the bookkeeping files) are left out.
#include "platform/dos/listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <set>

#include "platform/dos/fat_drive.h"
#include "platform/dos/state.h"

namespace dos {

int ListHost(const std::string& dos_pattern, std::vector<HostEntry>& out, std::string* dir_host) {
    out.clear();
    std::string dir, name;
    SplitListPattern(dos_pattern, dir, name);
    std::string host_dir;
    if (int err = Resolve(dir.empty() ? "." : dir, host_dir)) return err;
    if (dir_host) *dir_host = host_dir;
    DIR* d = ::opendir(host_dir.c_str());
    if (!d) return 76;
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    std::set<std::string> seen;
    for (const auto& n : names) {
        std::string s = ShortName(n);
        if (s.empty() || !WildMatch(name, s) || seen.count(s)) continue;
        std::string host = HostJoin(host_dir, n);
        struct stat sb;
        if (::stat(host.c_str(), &sb) != 0) continue;
        seen.insert(s);
        HostEntry h;
        h.host = host;
        h.entry.name = s;
        h.entry.size = S_ISDIR(sb.st_mode) ? 0 : sb.st_size;
        h.entry.is_dir = S_ISDIR(sb.st_mode);
        std::tm tm{};
        time_t t = sb.st_mtim.tv_sec;
        ::localtime_r(&t, &tm);
        h.entry.year = tm.tm_year + 1900;
        h.entry.month = tm.tm_mon + 1;
        h.entry.day = tm.tm_mday;
        h.entry.hour = tm.tm_hour;
        h.entry.minute = tm.tm_min;
        out.push_back(h);
    }
    std::sort(out.begin(), out.end(),
              [](const HostEntry& a, const HostEntry& b) { return a.entry.name < b.entry.name; });
    return 0;
}

std::vector<DirEntry> ListDir(const std::string& dos_pattern) {
    if (OnFatDrive(dos_pattern)) return FatListDir(dos_pattern);
    std::vector<HostEntry> hosts;
    std::vector<DirEntry> out;
    if (ListHost(dos_pattern, hosts, nullptr) != 0) return out;
    for (auto& h : hosts) out.push_back(h.entry);
    return out;
}

}  // namespace dos
