// Helpers shared by the in-process DOS commands: switches, rename templates, source lists and
// the copying of one file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "formats/capitals.h"
#include "platform/dos/builtins.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/listing.h"
#include "platform/dos/paths.h"
#include "platform/dos/state.h"

namespace dos {

// Turns command words into parameters and switches, finds the source files of a pattern, builds
// target names and copies single files for the DOS commands. SplitArgs fills the Args that a
// command receives; Sources then yields host paths paired with short names, and ApplyTemplate and
// JoinDos shape the target. CopyOne does the copying and calls the local helpers for execute bits
// and times. Results are 0 or a DOS error number, which ErrorLine turns into text; CopyOne adds
// two negative codes of its own.
bool Args::Has(const char* s) const {
    return std::find(switches.begin(), switches.end(), s) != switches.end();
}

bool ParameterMissing(const Args& a, std::string& out, std::size_t n) {
    if (a.plain.size() >= n) return false;
    out += std::string(" Required parameter missing") + kEol;
    return true;
}

namespace {
// Has to run after the contents are written, since writing sets a new modification time. A failure
// goes unreported and the copy still counts as made.
void KeepTime(const std::string& from, const std::string& to) {
    struct stat sb;
    if (::stat(from.c_str(), &sb) != 0) return;
    struct timespec ts[2] = {sb.st_atim, sb.st_mtim};
    ::utimensat(AT_FDCWD, to.c_str(), ts, 0);
}

// A copy of a program can be run as its original: each execute bit of the source is given to
// the copy where the copy has the matching read bit (so the copy's own mode, and with it the
// umask, still decides who may use it).
int KeepExecuteBits(const std::string& from, const std::string& to) {
    struct stat src, dst;
    if (::stat(from.c_str(), &src) != 0 || ::stat(to.c_str(), &dst) != 0) return ErrorFromErrno(errno);
    // Shifting the read bits right by two lays them over the execute bits. From a 0755 source, a
    // copy created as 0644 becomes 0755, and one created as 0600 becomes 0700.
    const mode_t exec = src.st_mode & 0111 & ((dst.st_mode & 0444) >> 2);
    if ((dst.st_mode & exec) == exec) return 0;
    return ::chmod(to.c_str(), (dst.st_mode & 07777) | exec) == 0 ? 0 : ErrorFromErrno(errno);
}

// Compares device and inode instead of names, so links and different spellings of one path are
// recognised. A target that does not exist yet is never the same file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

Args SplitArgs(const std::vector<std::string>& words, std::size_t from) {
    Args a;
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        std::size_t s = w.find('/');
        // A word may carry switches without a blank: "*.TXT/V/P" gives the parameter "*.TXT" and
        // the switches V and P. Without a slash s is npos and the whole word is kept; a word
        // starting with one adds no parameter.
        if (s != 0) a.plain.push_back(w.substr(0, s));
        while (s != std::string::npos) {
            std::size_t e = w.find('/', s + 1);
            std::string sw =
                formats::Upper(w.substr(s + 1, e == std::string::npos ? std::string::npos : e - s - 1));
            if (!sw.empty()) a.switches.push_back(sw);
            s = e;
        }
    }
    return a;
}

// Falls back on the path as given, in capitals when it does not resolve, or unchanged when its
// host path has no DOS name.
std::string AbsoluteDos(const std::string& dos_path) {
    std::string host;
    if (Resolve(dos_path.empty() ? "." : dos_path, host, true) != 0) return formats::Upper(dos_path);
    std::string d = DosPathFromHost(host);
    return d.empty() ? dos_path : d;
}

std::string ApplyTemplate(const std::string& tmpl, const std::string& name) {
    auto part = [](const std::string& t, const std::string& s, std::size_t width) {
        std::string r;
        // i and j advance together, so a "?" takes the character at its own position, or nothing
        // past the end of the name, and "*" takes the rest and ends the part. "NEW?.*" applied to
        // AUTOEXEC.BAT gives NEWO.BAT.
        for (std::size_t i = 0, j = 0; i < t.size() && r.size() < width; ++i, ++j) {
            if (t[i] == '*') {
                if (j < s.size()) r += s.substr(j);
                break;
            }
            if (t[i] == '?') {
                if (j < s.size()) r += s[j];
            } else {
                r += t[i];
            }
        }
        return r.substr(0, width);
    };
    std::string t = formats::Upper(tmpl);
    std::size_t td = t.rfind('.');
    std::size_t sd = name.find('.');
    std::string tn = t.substr(0, td), te = td == std::string::npos ? "" : t.substr(td + 1);
    std::string sn = name.substr(0, sd), se = sd == std::string::npos ? "" : name.substr(sd + 1);
    std::string n = part(tn, sn, 8), e = part(te, se, 3);
    // An empty extension drops the dot as well.
    return e.empty() ? n : n + "." + e;
}

std::string ErrorLine(int err) {
    switch (err) {
        case Number(DosError::DiskFull):
            return " Insufficient disk space";
        case Number(DosError::DiskNotReady):
            return " Drive not ready";
        case Number(DosError::PermissionDenied):
            return " Write protect error";
        case Number(DosError::PathFileAccessError):
            return " Access denied";
        case Number(DosError::PathNotFound):
            return " Path not found";
        default:
            return " File creation error";
    }
}

// Success can still leave out empty, because directories are skipped: callers have to test both
// the result and the list. A directory given by name stands for the files in it.
int Sources(const std::string& src, std::vector<Source>& out) {
    out.clear();
    std::vector<HostEntry> entries;
    if (HasWildcards(src) || DirExists(src)) {
        if (int err = ListHost(src, entries, nullptr)) return err;
        for (auto& e : entries)
            if (!e.entry.is_dir) out.push_back({e.host, e.entry.name});
        return 0;
    }
    std::string host;
    if (int err = Resolve(src, host)) return err;
    struct stat sb;
    if (::stat(host.c_str(), &sb) != 0 || S_ISDIR(sb.st_mode)) return Number(DosError::FileNotFound);
    std::string shown, name;
    SplitDosPath(src, shown, name);
    out.push_back({host, formats::Upper(name)});
    return 0;
}

// Returns -1 when both names are one file and -2 when the copy reads back differently; negative
// values cannot be mistaken for DOS error numbers.
int CopyOne(const std::string& from, const std::string& to, bool verify) {
    if (SameFile(from, to)) return -1;
    std::string bytes;
    if (int err = HostRead(from, bytes)) return err;
    if (int err = HostWriteAtomic(to, bytes)) return err;
    if (int err = KeepExecuteBits(from, to)) return err;
    KeepTime(from, to);
    ForgetAttributes(to);  // a copy is a new file: archive set
    if (verify) {
        std::string back;
        if (HostRead(to, back) != 0 || back != bytes) return -2;
    }
    return 0;
}

std::string JoinDos(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    char last = dir.back();
    // No backslash is added after a colon: "A:" and "X.TXT" give "A:X.TXT", which is relative to
    // the current directory of A, while "A:\X.TXT" would mean its root.
    return (last == '\\' || last == '/' || last == ':') ? dir + name : dir + "\\" + name;
}

}  // namespace dos
