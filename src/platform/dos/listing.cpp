// Directory entries of a DOS pattern: the host directory's entries that have an 8.3 form and
// match the pattern, in name order. Host names that are no 8.3 names (long names, names with a
// leading dot such as the bookkeeping files) are left out.
#include "platform/dos/paths.h"
#include "platform/dos/listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <string_view>

#include "formats/capitals.h"
#include "platform/dos/directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/state.h"

namespace dos {

namespace {

// text against a glob ('*' any run of characters, dots included; '?' one character).
bool Glob(std::string_view pat, std::string_view text) {
    std::size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

// A name that has no 8.3 form against a DOS pattern: name and extension (after the last dot)
// each against their part of the pattern, as WildMatch splits it, with '*' reaching across dots.
bool LooseMatch(const std::string& pattern, const std::string& name) {
    const std::string pat = formats::Upper(pattern), upper = formats::Upper(name);
    const std::size_t pd = pat.rfind('.'), nd = upper.rfind('.');
    const std::string pn = pat.substr(0, pd);
    const std::string pe = pd != std::string::npos              ? pat.substr(pd + 1)
                           : pat.find('*') != std::string::npos ? "*"
                                                                : "";
    const std::string nn = upper.substr(0, nd);
    const std::string ne = nd == std::string::npos ? "" : upper.substr(nd + 1);
    return Glob(pn, nn) && Glob(pe, ne);
}

}  // namespace

int ListHost(const std::string& dos_pattern, std::vector<HostEntry>& out, std::string* dir_host,
             std::vector<UnlistedFile>* unlisted) {
    out.clear();
    std::string dir, name;
    SplitListPattern(dos_pattern, dir, name);
    std::string host_dir;
    if (int err = Resolve(dir.empty() ? "." : dir, host_dir)) return err;
    if (dir_host) *dir_host = host_dir;
    DIR* d = ::opendir(host_dir.c_str());
    if (!d) return Number(DosError::PathNotFound);
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
    ::closedir(d);
    std::sort(names.begin(), names.end());
    std::set<std::string> seen;
    for (const auto& n : names) {
        std::string s = ShortName(n);
        const bool listable = !s.empty() && WildMatch(name, s);
        if (!listable && !(unlisted && s.empty() && n[0] != '.' && LooseMatch(name, DosNameSpelling(n))))
            continue;
        std::string host = HostJoin(host_dir, n);
        struct stat sb;
        if (::stat(host.c_str(), &sb) != 0) continue;
        if (!listable || seen.count(s)) {
            // Left out of the listing: no 8.3 name, or the same 8.3 name as a listed one.
            if (unlisted && !S_ISDIR(sb.st_mode))
                unlisted->push_back({DosNameSpelling(n), s.empty() ? std::string() : s});
            continue;
        }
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

std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern) {
    return DriveOf(dos_pattern).UnlistedFiles(dos_pattern);
}

std::vector<UnlistedFile> HostFolder::UnlistedFiles(const std::string& dos_pattern) {
    std::vector<UnlistedFile> unlisted;
    std::vector<HostEntry> hosts;
    ListHost(dos_pattern, hosts, nullptr, &unlisted);
    return unlisted;
}

std::vector<DirEntry> ListDir(const std::string& dos_pattern) {
    std::vector<DirEntry> out;
    if (DriveOf(dos_pattern).List(dos_pattern, out, nullptr) != 0) out.clear();
    return out;
}

int HostFolder::List(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string* dir_dos) {
    std::vector<HostEntry> hosts;
    std::string dir_host;
    const int err = ListHost(dos_pattern, hosts, dir_dos ? &dir_host : nullptr);
    out.clear();
    for (auto& h : hosts) out.push_back(h.entry);
    if (dir_dos) *dir_dos = err ? "" : DosPathFromHost(dir_host);
    return err;
}

}  // namespace dos
