// DOS drives and paths on the host: which host directory each drive letter stands for (plain
// drives and disk sets from DEVICES.INI, C: = "/" by default), the current drive and
// directories, and the case-insensitive translation of DOS paths into host paths.
#include "platform/dos/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "formats/dos_names.h"
#include "platform/cp437.h"
#include "platform/dos/catalog_lock.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/files.h"
#include "platform/dos/init.h"
#include "platform/dos/state.h"
#include "platform/dos/testing/faults.h"

namespace dos {

DosState& State() {
    static DosState st;
    return st;
}

Drive* DriveNamed(char letter) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return letter >= 'A' && letter <= 'Z' ? &State().drives[letter - 'A'] : nullptr;
}

char DriveLetterOf(const std::string& dos_path) {
    if (dos_path.size() >= 2 && dos_path[1] == ':' && std::isalpha(static_cast<unsigned char>(dos_path[0])))
        return static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0])));
    return State().current;
}

namespace {

bool IsDir(const std::string& p) {
    struct stat sb;
    return ::stat(p.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

bool Exists(const std::string& p) {
    struct stat sb;
    return ::lstat(p.c_str(), &sb) == 0;
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir == "/") return "/" + name;
    return dir + "/" + name;
}

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// Host spelling of a DOS path component (CP437 -> UTF-8 for the bytes above 127).
std::string HostSpelling(const std::string& dos_name) {
    bool plain = std::all_of(dos_name.begin(), dos_name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return plain ? dos_name : cp437::ToUtf8(dos_name);
}

// DOS spelling of a host name (UTF-8 -> CP437); raw bytes when it is not valid UTF-8.
std::string DosSpelling(const std::string& host_name) {
    bool plain = std::all_of(host_name.begin(), host_name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plain) return host_name;
    bool ok = true;
    std::string s = cp437::FromUtf8(host_name, &ok);
    return ok ? s : host_name;
}

// Absolute, lexically normalised host path ("." and ".." folded, no symlinks resolved).
std::string Normalise(const std::string& path, const std::string& base) {
    std::string full = (!path.empty() && path[0] == '/') ? path : base + "/" + path;
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= full.size()) {
        std::size_t end = full.find('/', pos);
        if (end == std::string::npos) end = full.size();
        std::string c = full.substr(pos, end - pos);
        if (c == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!c.empty() && c != ".") {
            parts.push_back(c);
        }
        pos = end + 1;
    }
    std::string out;
    for (auto& c : parts) out += "/" + c;
    return out.empty() ? "/" : out;
}

// The working directory as the user's shell names it ($PWD when it is the same directory).
std::string HostCwd() {
    char buf[4096];
    std::string phys = ::getcwd(buf, sizeof buf) ? buf : "/";
    const char* pwd = std::getenv("PWD");
    if (pwd && pwd[0] == '/') {
        struct stat a, b;
        if (::stat(pwd, &a) == 0 && ::stat(".", &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino)
            return Normalise(pwd, "/");
    }
    return phys;
}

bool IsExecutableFile(const std::string& p) {
    struct stat sb;
    return ::stat(p.c_str(), &sb) == 0 && S_ISREG(sb.st_mode) && (sb.st_mode & 0111) != 0;
}

// Host name in dir for the DOS component: the exact spelling when it exists, else the first
// (in name order) entry equal but for case; for "NAME.EXE" a host executable "name" without
// extension. Returns "" when nothing matches.
std::string Lookup(const std::string& dir, const std::string& dos_name, bool last) {
    std::string spelled = HostSpelling(dos_name);
    if (Exists(Join(dir, spelled))) return spelled;
    std::string want = UpperAscii(dos_name);
    std::string want_exe;
    if (last && want.size() > 4 && want.compare(want.size() - 4, 4, ".EXE") == 0)
        want_exe = want.substr(0, want.size() - 4);
    std::vector<std::string> hits, exe_hits;
    if (DIR* d = ::opendir(dir.empty() ? "/" : dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            std::string u = UpperAscii(DosSpelling(n));
            if (u == want)
                hits.push_back(n);
            else if (!want_exe.empty() && u == want_exe)
                exe_hits.push_back(n);
        }
        ::closedir(d);
    }
    if (!hits.empty()) return *std::min_element(hits.begin(), hits.end());
    std::sort(exe_hits.begin(), exe_hits.end());
    for (auto& n : exe_hits)
        if (IsExecutableFile(Join(dir, n))) return n;
    return "";
}

// Cache of resolved paths, so that a DOS path costs one stat of its directory rather than
// a lookup of every component:
// - dirs: the host directory that the directory part of a DOS path led to (drive root and
//   DOS components as spelled), trusted while the host path still names the same directory;
// - listings: the names of a directory whose lookup needed a search (a name not spelled as
//   on the host, or missing), trusted while the directory's modification time is unchanged.
// Changes made through these functions update both at once (NoteHostChange); child
// processes may change anything, so they drop the cache (ForgetHostPaths).
struct CachedDir {
    std::string host;
    dev_t dev = 0;
    ino_t ino = 0;
};
struct Listing {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{};
    std::map<std::string, std::set<std::string>> by_upper;  // upper DOS spelling -> host names
};
struct PathCache {
    std::unordered_map<std::string, CachedDir> dirs;
    std::unordered_map<std::string, Listing> listings;
};
PathCache g_cache;

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::string UpperKey(const std::string& host_name) {
    return UpperAscii(DosSpelling(host_name));
}

// Reads the names of dir into a listing stamped with the modification time seen before.
Listing* LoadListing(const std::string& dir, const struct stat& dir_sb) {
    DIR* d = ::opendir(dir.empty() ? "/" : dir.c_str());
    if (!d) return nullptr;
    Listing l;
    l.dev = dir_sb.st_dev;
    l.ino = dir_sb.st_ino;
    l.mtime = dir_sb.st_mtim;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        l.by_upper[UpperKey(n)].insert(n);
    }
    ::closedir(d);
    return &(g_cache.listings[dir] = std::move(l));
}

// Lookup through the directory's listing; dir_sb is the directory's stat of just now.
std::string CachedLookup(const std::string& dir, const struct stat& dir_sb, const std::string& dos_name,
                         bool last, LastSeen* seen) {
    auto it = g_cache.listings.find(dir);
    Listing* l = nullptr;
    if (it != g_cache.listings.end() && it->second.dev == dir_sb.st_dev && it->second.ino == dir_sb.st_ino &&
        SameTime(it->second.mtime, dir_sb.st_mtim))
        l = &it->second;
    const std::string spelled = HostSpelling(dos_name);
    if (!l) {
        struct stat sb;
        if (::lstat(Join(dir, spelled).c_str(), &sb) == 0) {
            if (seen && !S_ISLNK(sb.st_mode)) *seen = LastSeen{true, sb};
            return spelled;
        }
        l = LoadListing(dir, dir_sb);
        if (!l) return Lookup(dir, dos_name, last);
    }
    auto hit = l->by_upper.find(UpperAscii(dos_name));
    if (hit != l->by_upper.end() && !hit->second.empty())
        return hit->second.count(spelled) ? spelled : *hit->second.begin();
    // Rare: "NAME.EXE" for a host program without extension.
    const std::string upper = UpperAscii(dos_name);
    if (last && upper.size() > 4 && upper.compare(upper.size() - 4, 4, ".EXE") == 0)
        return Lookup(dir, dos_name, last);
    return "";
}

std::vector<std::string> SplitDos(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

std::string Dirname(const std::string& p) {
    std::size_t s = p.find_last_of('/');
    if (s == std::string::npos || s == 0) return "/";
    return p.substr(0, s);
}

// Lowest free letter from D: on, mapped to dir: a directory outside every mapped drive still
// gets a DOS name.
char CoverDir(const std::string& dir) {
    auto& st = State();
    for (char l = 'D'; l <= 'Z'; ++l)
        if (!st.drives[l - 'A'].mapped) {
            MapDrive(l, dir);
            return l;
        }
    return 0;
}

std::string RelativeDos(const std::string& root, const std::string& host) {
    std::string rest = (root == "/") ? host.substr(1) : host.substr(std::min(host.size(), root.size() + 1));
    std::string out;
    for (char c : rest) out += (c == '/') ? '\\' : c;
    return DosSpelling(out);
}

void DefaultDrives() {
    auto& st = State();
    for (auto& d : st.drives) d = Drive{};
    st.drives['C' - 'A'].mapped = true;
    st.drives['C' - 'A'].root = "/";
    st.current = 'C';
    for (auto& p : st.printers) p.clear();
    st.serial_count = 0;
}

void TakeHostCwd() {
    auto& st = State();
    std::string cwd = HostCwd();
    char l = DriveOfHost(cwd);
    if (!l) l = CoverDir(cwd);
    if (!l) return;
    st.current = l;
    st.drives[l - 'A'].cwd = RelativeDos(DriveRoot(l), cwd);
}

bool OnPath(const char* name, std::string* found = nullptr) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= p.size()) {
        std::size_t end = p.find(':', pos);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(pos, end - pos);
        if (dir.empty()) dir = ".";
        std::string cand = dir + "/" + name;
        if (IsExecutableFile(cand)) {
            if (found) *found = cand;
            return true;
        }
        pos = end + 1;
    }
    return false;
}

}  // namespace

void NoteHostChange(const std::string& host_path) {
    const std::string dir = Dirname(host_path);
    // Directories below dir may now resolve differently (a new name spelled as the DOS path).
    const std::string below = dir == "/" ? "/" : dir + "/";
    for (auto it = g_cache.dirs.begin(); it != g_cache.dirs.end();) {
        const std::string& h = it->second.host;
        if (h.size() > below.size() && h.compare(0, below.size(), below) == 0)
            it = g_cache.dirs.erase(it);
        else
            ++it;
    }
    // What was removed or renamed may have been a listed directory itself.
    g_cache.listings.erase(host_path);
    auto it = g_cache.listings.find(dir);
    if (it == g_cache.listings.end()) return;
    struct stat dsb, sb;
    if (::stat(dir.c_str(), &dsb) != 0) {
        g_cache.listings.erase(it);
        return;
    }
    const std::string name = HostBaseName(host_path);
    std::set<std::string>& names = it->second.by_upper[UpperKey(name)];
    if (::lstat(host_path.c_str(), &sb) == 0)
        names.insert(name);
    else
        names.erase(name);
    it->second.mtime = dsb.st_mtim;
}

void ForgetHostPaths() {
    g_cache = PathCache{};
}

std::string HostDirName(const std::string& host) {
    return Dirname(host);
}

std::string HostJoin(const std::string& dir, const std::string& name) {
    return Join(dir, name);
}

std::string HostBaseName(const std::string& host) {
    std::size_t s = host.find_last_of('/');
    return s == std::string::npos ? host : host.substr(s + 1);
}

std::string DriveRoot(char letter) {
    const Drive* d = DriveNamed(letter);
    if (!d || !d->mapped || d->fat != FatKind::kNone) return "";  // FAT disks have no host directory
    if (d->pattern.empty()) return d->root.empty() ? "/" : d->root;
    std::string p = d->pattern;
    std::size_t h = p.find("##");
    char num[8];
    std::snprintf(num, sizeof num, "%02d", d->disk % 100);
    if (h != std::string::npos) p.replace(h, 2, num);
    return p;
}

char DriveOfHost(const std::string& host) {
    char best = 0;
    std::size_t best_len = 0;
    for (char l = 'A'; l <= 'Z'; ++l) {
        std::string root = DriveRoot(l);
        if (root.empty()) continue;
        bool inside = root == "/" || host == root ||
                      (host.size() > root.size() && host.compare(0, root.size(), root) == 0 &&
                       host[root.size()] == '/');
        if (inside && (best == 0 || root.size() > best_len)) {
            best = l;
            best_len = root.size();
        }
    }
    return best;
}

void SplitDosPath(const std::string& p, std::string& dir, std::string& name) {
    std::size_t s = p.find_last_of("\\/:");
    if (s == std::string::npos) {
        dir.clear();
        name = p;
    } else {
        dir = p.substr(0, s + 1);
        name = p.substr(s + 1);
    }
}

bool LooksLikeDosPath(const std::string& w) {
    if (w.find('\\') != std::string::npos) return true;
    return w.size() >= 2 && w[1] == ':' && std::isalpha(static_cast<unsigned char>(w[0]));
}

void SplitListPattern(const std::string& dos_pattern, std::string& dir, std::string& name) {
    if (!HasWildcards(dos_pattern) && DirExists(dos_pattern)) {
        dir = dos_pattern;
        name = "*.*";
        return;
    }
    SplitDosPath(dos_pattern, dir, name);
    if (name.empty()) name = "*.*";
}

bool HasWildcards(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

std::string DosNameSpelling(const std::string& host_name) {
    return DosSpelling(host_name);
}

std::string ShortName(const std::string& host_name) {
    if (host_name.empty() || host_name[0] == '.') return "";
    std::string n = DosSpelling(host_name);
    std::size_t dot = n.find('.');
    if (dot != std::string::npos && n.find('.', dot + 1) != std::string::npos) return "";
    std::string base = n.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : n.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return "";
    if (dot != std::string::npos && ext.empty()) return "";
    for (char c : n)
        if (c != '.' && !formats::IsDosNameChar(static_cast<unsigned char>(c), formats::kStoredName))
            return "";
    return UpperAscii(n);
}

namespace {
// One part of an 8.3 name against its pattern, DOS fashion: '*' fills the rest of the part
// with '?', and '?' also matches the blank padding.
bool PartMatch(const std::string& pat, const std::string& part, std::size_t width) {
    std::string p(width, ' ');
    for (std::size_t i = 0, j = 0; i < pat.size() && j < width; ++i) {
        if (pat[i] == '*') {
            for (; j < width; ++j) p[j] = '?';
        } else {
            p[j++] = pat[i];
        }
    }
    std::string s(width, ' ');
    for (std::size_t j = 0; j < part.size() && j < width; ++j) s[j] = part[j];
    for (std::size_t j = 0; j < width; ++j)
        if (p[j] != '?' && p[j] != s[j]) return false;
    return part.size() <= width;
}
}  // namespace

bool WildMatch(const std::string& pattern, const std::string& short_name) {
    std::string pat = UpperAscii(pattern);
    std::size_t pd = pat.rfind('.');
    std::string pn = pd == std::string::npos ? pat : pat.substr(0, pd);
    std::string pe =
        pd == std::string::npos ? (pat.find('*') != std::string::npos ? "*" : "") : pat.substr(pd + 1);
    std::size_t sd = short_name.find('.');
    std::string sn = sd == std::string::npos ? short_name : short_name.substr(0, sd);
    std::string se = sd == std::string::npos ? "" : short_name.substr(sd + 1);
    return PartMatch(pn, sn, 8) && PartMatch(pe, se, 3);
}

int Resolve(const std::string& dos_path, std::string& host, bool make_dirs, LastSeen* seen) {
    auto& st = State();
    std::string p = dos_path;
    while (!p.empty() && (p.back() == ' ')) p.pop_back();
    char letter = st.current;
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        p = p.substr(2);
    }
    Drive& d = st.drives[letter - 'A'];
    if (!d.mapped) return Number(DosError::DiskNotReady);
    std::string root = DriveRoot(letter);
    std::vector<std::string> comps;
    if (p.empty() || (p[0] != '\\' && p[0] != '/')) comps = SplitDos(d.cwd);
    for (auto& c : SplitDos(p)) {
        if (c == ".") continue;
        if (c == "..") {
            if (!comps.empty()) comps.pop_back();
            continue;
        }
        comps.push_back(c);
    }
    // The directory part: from the cache when it still names the same directory.
    const std::size_t dir_count = comps.empty() ? 0 : comps.size() - 1;
    std::string key = root + '\0';
    for (std::size_t i = 0; i < dir_count; ++i) key += comps[i] + "\\";
    struct stat dsb;
    std::string cur;
    bool missing = false;
    auto hit = g_cache.dirs.find(key);
    if (hit != g_cache.dirs.end() && ::stat(hit->second.host.c_str(), &dsb) == 0 && S_ISDIR(dsb.st_mode) &&
        dsb.st_dev == hit->second.dev && dsb.st_ino == hit->second.ino) {
        cur = hit->second.host;
    } else {
        if (hit != g_cache.dirs.end()) g_cache.dirs.erase(hit);
        if (!IsDir(root)) {
            // A disk of a set that was never written is a blank disk: its directory appears.
            if (d.pattern.empty() || !IsDir(Dirname(root)) || ::mkdir(root.c_str(), 0777) != 0)
                return Number(DosError::DiskNotReady);
            NoteHostChange(root);
        }
        cur = root;
        for (std::size_t i = 0; i < dir_count; ++i) {
            std::string name = missing ? "" : Lookup(cur, comps[i], false);
            if (name.empty()) {
                if (!make_dirs) return Number(DosError::PathNotFound);
                missing = true;
                name = HostSpelling(comps[i]);
            } else if (!IsDir(Join(cur, name))) {
                return Number(DosError::PathNotFound);
            }
            cur = Join(cur, name);
        }
        if (!missing) {
            if (::stat(cur.c_str(), &dsb) != 0 || !S_ISDIR(dsb.st_mode))
                return Number(DosError::PathNotFound);
            g_cache.dirs[key] = CachedDir{cur, dsb.st_dev, dsb.st_ino};
        }
    }
    if (!comps.empty()) {
        std::string name = missing ? "" : CachedLookup(cur, dsb, comps.back(), true, seen);
        cur = Join(cur, name.empty() ? HostSpelling(comps.back()) : name);
    }
    host = cur;
    return 0;
}

std::string HostPath(const std::string& dos_path, bool report) {
    std::string host;
    int err = Resolve(dos_path, host);
    if (err) {
        if (report) Fail(err);
        return "";
    }
    return host;
}

std::string DosPathFromHost(const std::string& host_path) {
    std::string h = Normalise(host_path, HostCwd());
    char l = DriveOfHost(h);
    if (!l) return "";
    return std::string(1, l) + ":\\" + RelativeDos(DriveRoot(l), h);
}

void MapDrive(char letter, const std::string& host_dir) {
    Drive* d = DriveNamed(letter);
    if (!d) return;
    *d = Drive{};
    d->mapped = true;
    d->root = Normalise(host_dir, HostCwd());
}

void MapDiskSet(char letter, const std::string& host_pattern, long long capacity_bytes) {
    Drive* d = DriveNamed(letter);
    if (!d) return;
    *d = Drive{};
    d->mapped = true;
    d->pattern = Normalise(host_pattern, HostCwd());
    d->capacity = capacity_bytes;
}

void SetDiskInDrive(char letter, int disk_number) {
    Drive* d = DriveNamed(letter);
    if (!d) return;
    d->disk = disk_number;
    d->cwd.clear();  // a new disk starts in its root
}

bool IsDiskSet(char letter) {
    const Drive* d = DriveNamed(letter);
    return d && d->mapped &&
           (!d->pattern.empty() ||
            (d->fat == FatKind::kImageSet && d->fat_path.find("##") != std::string::npos));
}

void MapFatDrive(char letter, const std::string& image_or_device, int size_kb) {
    Drive* d = DriveNamed(letter);
    if (!d) return;
    *d = Drive{};
    d->mapped = true;
    d->fat = size_kb > 0 ? FatKind::kImageSet : FatKind::kDevice;
    d->fat_path = size_kb > 0 ? Normalise(image_or_device, HostCwd()) : image_or_device;
    d->fat_kb = size_kb;
    d->capacity = size_kb * 1024LL;
}

void Reset() {
    auto& st = State();
    ReleaseCatalogLock();
    ForgetHostPaths();
    st.last_error = 0;
    st.quiet = 0;
    st.error_file.clear();
    st.file_in_hand.clear();
    st.quiet_error = 0;
    st.fault = WriteFault{};
    st.printer_timeout_ms = 30000;
    st.flush_fault = 0;
    InjectFlushAheadFault(0);
    st.program_dir_host.clear();
    DefaultDrives();
    TakeHostCwd();
}

void Init(const char* argv0) {
    Reset();
    auto& st = State();
    std::string a = argv0 ? argv0 : "";
    std::string file;
    if (a.find('/') != std::string::npos) {
        file = a;
    } else if (!a.empty() && !OnPath(a.c_str(), &file)) {
        // Started under a name that is not on the PATH: the kernel still knows the file.
        char buf[4096];
        ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        file = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : a;
    }
    std::string dir = Normalise(Dirname(Normalise(file.empty() ? "." : file, HostCwd())), "/");
    if (file.empty()) dir = HostCwd();
    st.program_dir_host = dir == "/" ? dir : dir + "/";

    std::string ini_name = Lookup(dir, "DEVICES.INI", true);
    std::string bytes;
    if (!ini_name.empty() && HostRead(Join(dir, ini_name), bytes) == 0) {
        DevicesIni ini = ParseDevicesIni(bytes);
        for (auto& d : ini.drives) {
            std::string path = Normalise(d.path, dir);  // relative paths: from the program dir
            if (d.fat != FatKind::kNone)
                MapFatDrive(d.letter, d.fat == FatKind::kDevice ? d.path : path, d.size_kb);
            else if (d.disk_set)
                MapDiskSet(d.letter, path, d.capacity);
            else
                MapDrive(d.letter, path);
        }
        for (auto& p : ini.printers)  // a port file named relatively lies in the program dir
            st.printers[p.number] = p.value[0] == '|' ? p.value : Normalise(p.value, dir);
        st.serial_count = ini.serial_ports;
    }
    if (st.printers[1].empty() && OnPath("lp")) st.printers[1] = "|lp";
    WarnMissingFatTools();
    TakeHostCwd();
    if (!DriveOfHost(dir)) CoverDir(dir);
}

std::string ProgramDir() {
    auto& st = State();
    std::string host = st.program_dir_host.empty() ? HostCwd() : st.program_dir_host;
    std::string dos = DosPathFromHost(host);
    if (dos.empty()) return "";
    if (dos.back() != '\\') dos += '\\';
    return dos;
}

std::string CurrentDrive() {
    return std::string(1, State().current) + ":";
}

std::string CurrentDir() {
    return "\\" + State().drives[State().current - 'A'].cwd;
}

bool SetDrive(char letter) {
    const Drive* d = DriveNamed(letter);
    if (!d || !d->mapped) {
        Fail(DosError::DiskNotReady);
        return false;
    }
    State().current = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return true;
}

long long NewDirectoryCost(char drive) {
    const char l = drive ? drive : State().current;
    const Drive* d = DriveNamed(l);
    if (!d || !d->mapped) return 0;
    return DriveAt(l).NewDirectoryCost(l);
}

// A new directory on the host takes no space that a DOS program would count.
long long HostFolder::NewDirectoryCost(char /*letter*/) {
    return 0;
}

long long DiskFree(char drive) {
    const char l = drive ? drive : State().current;
    const Drive* d = DriveNamed(l);
    if (!d || !d->mapped) {
        Fail(DosError::DiskNotReady);
        return -1;
    }
    return DriveAt(l).DiskFree(l);
}

long long HostFolder::DiskFree(char letter) {
    struct statvfs sv;
    if (::statvfs(DriveRoot(letter).c_str(), &sv) != 0) {
        Fail(DosError::DiskNotReady);
        return -1;
    }
    return static_cast<long long>(sv.f_bavail) * static_cast<long long>(sv.f_frsize);
}

// What the disk's capacity leaves beside the files on it.
long long DiskSet::DiskFree(char letter) {
    return std::max(0LL, DriveNamed(letter)->capacity - HostUsed(DriveRoot(letter)));
}

// Changes the current directory of a drive (CD); dos_dir may carry a drive letter.
int ChangeDir(const std::string& dos_dir) {
    return DriveOf(dos_dir).ChangeDir(dos_dir);
}

int HostFolder::ChangeDir(const std::string& dos_dir) {
    std::string host;
    if (int err = Resolve(dos_dir, host)) return err;
    if (!IsDir(host)) return Number(DosError::PathNotFound);
    const char l = DriveLetterOf(dos_dir);
    State().drives[l - 'A'].cwd = RelativeDos(DriveRoot(l), host);
    return 0;
}

bool FindOnPath(const std::string& name, std::string& found) {
    return OnPath(name.c_str(), &found);
}

}  // namespace dos
