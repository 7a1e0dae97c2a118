// The command processor stand-in: DIR, COPY, XCOPY, LABEL, DEL, REN, TYPE, CD, MD, RD, ECHO and
// drive changes run in-process with their output redirected as asked; anything else is handed
// to process.cpp as a child process. In-process commands report their failures as messages in
// their output, as the DOS commands do, never through the error sink.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/cp437.h"
#include "platform/dos/command_line.h"
#include "platform/dos/listing.h"
#include "platform/dos/state.h"
#include "platform/kit_state.h"
#include "screenkit/kit.h"

namespace dos {
namespace {

const char* kEol = "\r\n";

struct Args {
    std::vector<std::string> plain;     // words without their switches
    std::vector<std::string> switches;  // upper-case, without '/'
    bool Has(const char* s) const { return std::find(switches.begin(), switches.end(), s) != switches.end(); }
};

// "COPY A B/V" and "DIR/W": a '/' always starts a switch in DOS.
Args SplitArgs(const std::vector<std::string>& words, std::size_t from) {
    Args a;
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        std::size_t s = w.find('/');
        if (s != 0) a.plain.push_back(w.substr(0, s));
        while (s != std::string::npos) {
            std::size_t e = w.find('/', s + 1);
            std::string sw =
                cp437::Upper(w.substr(s + 1, e == std::string::npos ? std::string::npos : e - s - 1));
            if (!sw.empty()) a.switches.push_back(sw);
            s = e;
        }
    }
    return a;
}

std::string WithThousands(long long v, char sep) {
    std::string d = std::to_string(v < 0 ? 0 : v);
    std::string out;
    int k = 0;
    for (auto it = d.rbegin(); it != d.rend(); ++it, ++k) {
        if (k && k % 3 == 0) out.insert(out.begin(), sep);
        out.insert(out.begin(), *it);
    }
    return out;
}

bool UsStyle() {
    return CountryCode() == 1;
}

std::string DateTime(const DirEntry& e) {
    char buf[40];
    if (UsStyle()) {
        int h = e.hour % 12 == 0 ? 12 : e.hour % 12;
        std::snprintf(buf, sizeof buf, "%02d-%02d-%02d  %2d:%02d%c", e.month, e.day, e.year % 100, h,
                      e.minute, e.hour < 12 ? 'a' : 'p');
    } else {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%02d  %02d:%02d", e.day, e.month, e.year % 100, e.hour,
                      e.minute);
    }
    return buf;
}

char DriveLetterOf(const std::string& dos_path) {
    if (dos_path.size() >= 2 && dos_path[1] == ':')
        return static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0])));
    return State().current;
}

std::string AbsoluteDos(const std::string& dos_path) {
    std::string host;
    if (Resolve(dos_path.empty() ? "." : dos_path, host, true) != 0) return cp437::Upper(dos_path);
    std::string d = DosPathFromHost(host);
    return d.empty() ? dos_path : d;
}

// A DOS listing: header and summary lines begin with a blank, file lines carry the 8.3 name in
// columns 1-8 and the extension in columns 10-12, then size, date and time.
int Dir(const Args& a, std::string& out) {
    std::string pattern = a.plain.empty() ? "" : a.plain[0];
    char l = DriveLetterOf(pattern);
    out += kEol;
    if (!State().drives[l - 'A'].mapped) {
        out += std::string(" Drive not ready") + kEol;
        return 1;
    }
    std::string label = VolumeLabel(l);
    if (label.empty())
        out += std::string(" Volume in drive ") + l + " has no label" + kEol;
    else
        out += std::string(" Volume in drive ") + l + " is " + label + kEol;
    std::vector<HostEntry> entries;
    std::string dir_host;
    int err = ListHost(pattern.empty() ? "*.*" : pattern, entries, &dir_host);
    std::string dir_dos = err ? "" : DosPathFromHost(dir_host);
    if (!dir_dos.empty()) out += " Directory of " + dir_dos + kEol;
    out += kEol;
    if (err == 71) {
        out += std::string(" Drive not ready") + kEol;
        return 1;
    }
    if (err || entries.empty()) {
        out += std::string(err == 76 ? " Path not found" : " File not found") + kEol;
        return 1;
    }
    char sep = UsStyle() ? ',' : '.';
    long long total = 0;
    for (const auto& h : entries) {
        const DirEntry& e = h.entry;
        std::size_t dot = e.name.find('.');
        std::string base = e.name.substr(0, dot);
        std::string ext = dot == std::string::npos ? "" : e.name.substr(dot + 1);
        char line[96];
        if (e.is_dir)
            std::snprintf(line, sizeof line, "%-8s %-3s    <DIR>      %s", base.c_str(), ext.c_str(),
                          DateTime(e).c_str());
        else
            std::snprintf(line, sizeof line, "%-8s %-3s %14s %s", base.c_str(), ext.c_str(),
                          WithThousands(e.size, sep).c_str(), DateTime(e).c_str());
        out += line;
        out += kEol;
        total += e.size;
    }
    char line[96];
    std::snprintf(line, sizeof line, " %8zu file(s) %14s bytes", entries.size(),
                  WithThousands(total, sep).c_str());
    out += line;
    out += kEol;
    std::snprintf(line, sizeof line, " %23s bytes free", WithThousands(DiskFree(l), sep).c_str());
    out += line;
    out += kEol;
    return 0;
}

// FCB rename template: '?' takes the source's character, '*' the rest of the source's part.
std::string ApplyTemplate(const std::string& tmpl, const std::string& name) {
    auto part = [](const std::string& t, const std::string& s, std::size_t width) {
        std::string r;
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
    std::string t = cp437::Upper(tmpl);
    std::size_t td = t.rfind('.');
    std::size_t sd = name.find('.');
    std::string tn = t.substr(0, td), te = td == std::string::npos ? "" : t.substr(td + 1);
    std::string sn = name.substr(0, sd), se = sd == std::string::npos ? "" : name.substr(sd + 1);
    std::string n = part(tn, sn, 8), e = part(te, se, 3);
    return e.empty() ? n : n + "." + e;
}

std::string ErrorLine(int err) {
    switch (err) {
        case 61:
            return " Insufficient disk space";
        case 71:
            return " Drive not ready";
        case 70:
            return " Write protect error";
        case 75:
            return " Access denied";
        case 76:
            return " Path not found";
        default:
            return " File creation error";
    }
}

struct Source {
    std::string host;
    std::string short_name;
};

// The files a source argument names: a pattern, a directory (all its files) or one file.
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
    if (::stat(host.c_str(), &sb) != 0 || S_ISDIR(sb.st_mode)) return 53;
    std::string shown, name;
    SplitDosPath(src, shown, name);
    out.push_back({host, cp437::Upper(name)});
    return 0;
}

void KeepTime(const std::string& from, const std::string& to) {
    struct stat sb;
    if (::stat(from.c_str(), &sb) != 0) return;
    struct timespec ts[2] = {sb.st_atim, sb.st_mtim};
    ::utimensat(AT_FDCWD, to.c_str(), ts, 0);
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Copies one file (content and date); verify reads the copy back.
int CopyOne(const std::string& from, const std::string& to, bool verify) {
    if (SameFile(from, to)) return -1;
    std::string bytes;
    if (int err = HostRead(from, bytes)) return err;
    if (int err = HostWriteAtomic(to, bytes)) return err;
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
    return (last == '\\' || last == '/' || last == ':') ? dir + name : dir + "\\" + name;
}

int Copy(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::string src = a.plain[0];
    std::string dst = a.plain.size() > 1 ? a.plain[1] : "";
    bool verify = a.Has("V");
    std::vector<Source> files;
    int err = Sources(src, files);
    if (err || files.empty()) {
        out += (err && err != 53 ? ErrorLine(err) : " File not found - " + src) + kEol;
        out += std::string("        0 file(s) copied") + kEol;
        return 1;
    }
    bool many = HasWildcards(src) || DirExists(src);
    bool to_dir = dst.empty() || (!HasWildcards(dst) && DirExists(dst));
    std::string dst_dir, dst_name;
    if (to_dir)
        dst_dir = dst;
    else
        SplitDosPath(dst, dst_dir, dst_name);
    int copied = 0;
    if (!to_dir && !HasWildcards(dst_name) && files.size() > 1) {
        // Several sources onto one file name: DOS joins them.
        std::string all, bytes;
        for (auto& f : files) {
            if (HostRead(f.host, bytes) == 0) all += bytes;
            out += f.short_name + kEol;
        }
        std::string host;
        err = Resolve(dst, host);
        if (!err) err = HostWriteAtomic(host, all);
        if (err) {
            out += ErrorLine(err) + kEol;
            return 1;
        }
        out += std::string("        1 file(s) copied") + kEol;
        return 0;
    }
    for (auto& f : files) {
        std::string name = to_dir
                               ? f.short_name
                               : (HasWildcards(dst_name) ? ApplyTemplate(dst_name, f.short_name) : dst_name);
        std::string host;
        err = Resolve(JoinDos(dst_dir, name), host);
        if (many) out += f.short_name + kEol;
        if (!err) err = CopyOne(f.host, host, verify);
        if (err == -1) {
            out += std::string(" File cannot be copied onto itself") + kEol;
            break;
        }
        if (err == -2) {
            out += std::string(" Verify error") + kEol;
            break;
        }
        if (err) {
            out += ErrorLine(err) + kEol;
            break;
        }
        ++copied;
    }
    char line[64];
    std::snprintf(line, sizeof line, " %8d file(s) copied", copied);
    out += line;
    out += kEol;
    return copied == static_cast<int>(files.size()) ? 0 : 1;
}

// Creates a DOS directory and the missing ones above it.
int MakeDirs(const std::string& dos_dir) {
    std::string host;
    if (int err = Resolve(dos_dir, host, true)) return err;
    std::string cur;
    std::size_t pos = 1;
    while (pos <= host.size()) {
        std::size_t e = host.find('/', pos);
        if (e == std::string::npos) e = host.size();
        cur = host.substr(0, e);
        struct stat sb;
        if (::stat(cur.c_str(), &sb) != 0) {
            if (::mkdir(cur.c_str(), 0777) != 0) return ErrorFromErrno(errno);
        } else if (!S_ISDIR(sb.st_mode)) {
            return 76;
        }
        pos = e + 1;
    }
    return 0;
}

int Xcopy(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Invalid number of parameters") + kEol;
        return 4;
    }
    std::string src = a.plain[0];
    std::string dst = a.plain.size() > 1 ? a.plain[1] : "";
    bool verify = a.Has("V");
    std::vector<Source> files;
    int err = Sources(src, files);
    if (err && err != 53) {
        out += ErrorLine(err) + kEol;
        return 4;
    }
    if (files.empty()) {
        out += " File not found - " + src + kEol;
        out += std::string("        0 File(s) copied") + kEol;
        return 1;
    }
    // Target: a directory (created when missing), optionally with a name template ("\*.*").
    std::string dst_dir = dst, tmpl;
    std::string d_dir, d_name;
    SplitDosPath(dst, d_dir, d_name);
    if (HasWildcards(d_name)) {
        dst_dir = d_dir;
        tmpl = d_name;
    } else if (!dst.empty() && !DirExists(dst) && files.size() == 1 && !HasWildcards(src) &&
               d_name.find('.') != std::string::npos) {
        dst_dir = d_dir;
        tmpl = d_name;  // one file onto a file name
    }
    if (!dst_dir.empty() && dst_dir != "\\" && !(dst_dir.size() == 2 && dst_dir[1] == ':')) {
        std::string trimmed = dst_dir;
        if (trimmed.size() > 1 && (trimmed.back() == '\\' || trimmed.back() == '/') &&
            trimmed[trimmed.size() - 2] != ':')
            trimmed.pop_back();
        if (int e = MakeDirs(trimmed)) {
            out += ErrorLine(e) + kEol;
            return 4;
        }
    }
    std::string src_dir, src_name;
    SplitDosPath(src, src_dir, src_name);
    if (!HasWildcards(src) && DirExists(src)) src_dir = JoinDos(src, "");
    out += std::string("Reading source file(s)...") + kEol;
    int copied = 0;
    int status = 0;
    for (auto& f : files) {
        std::string name = tmpl.empty() ? f.short_name : ApplyTemplate(tmpl, f.short_name);
        std::string host;
        err = Resolve(JoinDos(dst_dir, name), host);
        out += JoinDos(AbsoluteDos(src_dir), f.short_name) + kEol;
        if (!err) err = CopyOne(f.host, host, verify);
        if (err) {
            out += (err == -1   ? std::string(" File cannot be copied onto itself")
                    : err == -2 ? std::string(" Verify error")
                                : ErrorLine(err)) +
                   kEol;
            status = err == 61 ? 4 : 5;
            break;
        }
        ++copied;
    }
    char line[64];
    std::snprintf(line, sizeof line, " %8d File(s) copied", copied);
    out += line;
    out += kEol;
    return status;
}

int Label(const Args& a, std::string& out) {
    char l = State().current;
    std::string text;
    for (std::size_t i = 0; i < a.plain.size(); ++i) {
        std::string w = a.plain[i];
        if (i == 0 && w.size() >= 2 && w[1] == ':' && std::isalpha(static_cast<unsigned char>(w[0]))) {
            l = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            w = w.substr(2);
        }
        if (w.empty()) continue;
        if (!text.empty()) text += ' ';
        text += w;
    }
    std::string root = DriveRoot(l);
    if (root.empty()) {
        out += std::string(" Drive not ready") + kEol;
        return 1;
    }
    std::string host;
    if (int err = Resolve(std::string(1, l) + ":\\", host)) {
        out += ErrorLine(err) + kEol;
        return 1;
    }
    if (text.empty()) {
        std::string cur = VolumeLabel(l);
        out += std::string(" Volume in drive ") + l + (cur.empty() ? " has no label" : " is " + cur) + kEol;
        return 0;
    }
    text = cp437::Upper(text);
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string("*?/\\|.,;:+=[]<>\"").find(c) != std::string::npos) {
            out += std::string(" Invalid characters in volume label") + kEol;
            return 1;
        }
    if (text.size() > 11) text.resize(11);
    if (int err = HostWritePlain((host == "/" ? "" : host) + "/" + kLabelFile, text + "\n")) {
        out += ErrorLine(err) + kEol;
        return 1;
    }
    return 0;
}

int Del(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::vector<Source> files;
    int err = Sources(a.plain[0], files);
    if (err || files.empty()) {
        out += (err && err != 53 ? ErrorLine(err) : std::string(" File not found")) + kEol;
        return 1;
    }
    int status = 0;
    for (auto& f : files) {
        struct stat sb;
        if (::stat(f.host.c_str(), &sb) == 0 && !(sb.st_mode & S_IWUSR)) {
            out += std::string(" Access denied") + kEol;
            status = 1;
            continue;
        }
        if (::unlink(f.host.c_str()) != 0) {
            out += ErrorLine(ErrorFromErrno(errno)) + kEol;
            status = 1;
            continue;
        }
        ForgetAttributes(f.host);
    }
    return status;
}

int Ren(const Args& a, std::string& out) {
    if (a.plain.size() < 2) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::vector<Source> files;
    int err = Sources(a.plain[0], files);
    if (err || files.empty()) {
        out += std::string(" Duplicate file name or file not found") + kEol;
        return 1;
    }
    int status = 0;
    for (auto& f : files) {
        std::string to = HostDirName(f.host) + "/" + ApplyTemplate(a.plain[1], f.short_name);
        struct stat sb;
        if (::lstat(to.c_str(), &sb) == 0 || ::rename(f.host.c_str(), to.c_str()) != 0) {
            out += std::string(" Duplicate file name or file not found") + kEol;
            status = 1;
            continue;
        }
        MoveAttributes(f.host, to);
    }
    return status;
}

int Type(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::string host, bytes;
    int err = Resolve(a.plain[0], host);
    if (!err) err = HostRead(host, bytes);
    if (err) {
        out += std::string(err == 76 ? " Path not found" : " File not found - ") +
               (err == 76 ? "" : a.plain[0]) + kEol;
        return 1;
    }
    std::size_t eof = bytes.find('\x1a');
    out += eof == std::string::npos ? bytes : bytes.substr(0, eof);
    return 0;
}

int Cd(const Args& a, std::string& out) {
    if (a.plain.empty() || (a.plain[0].size() == 2 && a.plain[0][1] == ':')) {
        char l = a.plain.empty() ? State().current : DriveLetterOf(a.plain[0]);
        if (!State().drives[l - 'A'].mapped) {
            out += std::string(" Drive not ready") + kEol;
            return 1;
        }
        out += std::string(1, l) + ":\\" + State().drives[l - 'A'].cwd + kEol;
        return 0;
    }
    if (int err = ChangeDir(a.plain[0])) {
        out += std::string(err == 71 ? " Drive not ready" : " Invalid directory") + kEol;
        return 1;
    }
    return 0;
}

int Md(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::string host;
    int err = Resolve(a.plain[0], host);
    if (!err && ::mkdir(host.c_str(), 0777) != 0) err = errno == EEXIST ? 75 : ErrorFromErrno(errno);
    if (err) {
        out += std::string(" Unable to create directory") + kEol;
        return 1;
    }
    return 0;
}

int Rd(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Required parameter missing") + kEol;
        return 1;
    }
    std::string host;
    int err = Resolve(a.plain[0], host);
    if (!err) {
        ::unlink(((host == "/" ? "" : host) + "/" + kAttrFile).c_str());
        if (::rmdir(host.c_str()) != 0) err = ErrorFromErrno(errno);
    }
    if (err) {
        out += std::string(" Invalid path, not directory,") + kEol + " or directory not empty" + kEol;
        return 1;
    }
    return 0;
}

// Writes the output of an in-process command to its redirection target.
// Output that is not redirected lands on the program's screen while the kit runs it, as the
// DOS commands wrote into the text screen; with the terminal handed over it goes to stdout.
void Deliver(const CommandLine& cl, const std::string& out, bool interactive) {
    if ((cl.out.empty() || cp437::Upper(cl.out) == "CON") && !interactive && kit::State().initialised) {
        std::size_t pos = 0;
        while (pos < out.size()) {
            std::size_t e = out.find('\n', pos);
            std::string line = out.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (e == std::string::npos)
                kit::Print(line, 7);
            else
                kit::PrintLine(line, 7);
            pos = e == std::string::npos ? out.size() : e + 1;
        }
        return;
    }
    if (cl.out.empty() || cp437::Upper(cl.out) == "CON") {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
        return;
    }
    if (IsNulDevice(cl.out)) return;
    std::string u = cp437::Upper(cl.out);
    if (u == "PRN" || u == "LPT1" || u == "LPT2" || u == "LPT3" || u == "LPT1:" || u == "LPT2:" ||
        u == "LPT3:") {
        int port = u == "PRN" ? 1 : u[3] - '0';
        if (PrinterOpen(port)) {
            PrinterWrite(out);
            PrinterClose();
        }
        return;
    }
    if (cl.append)
        AppendFile(cl.out, out);
    else
        WriteFile(cl.out, out);
}

using Builtin = int (*)(const Args&, std::string&);
struct BuiltinName {
    const char* name;
    Builtin fn;
};
const BuiltinName kBuiltins[] = {
    {"DIR", Dir},   {"COPY", Copy}, {"XCOPY", Xcopy}, {"LABEL", Label}, {"DEL", Del},
    {"ERASE", Del}, {"REN", Ren},   {"RENAME", Ren},  {"TYPE", Type},   {"CD", Cd},
    {"CHDIR", Cd},  {"MD", Md},     {"MKDIR", Md},    {"RD", Rd},       {"RMDIR", Rd},
};

Builtin FindBuiltin(const std::string& word, std::string& rest) {
    std::string u = cp437::Upper(word);
    std::size_t cut = u.find_first_of("\\/.");
    std::string head = u.substr(0, cut);
    for (const auto& b : kBuiltins)
        if (head == b.name) {
            rest = cut == std::string::npos ? "" : word.substr(cut);
            return b.fn;
        }
    return nullptr;
}

}  // namespace

int Execute(const std::string& line, bool interactive) {
    CommandLine cl = ParseCommandLine(line);
    if (cl.words.empty()) {
        if (!interactive) return 0;
        CommandLine shell;
        shell.words.push_back(ShellPath());
        return RunExternal(shell, false);
    }
    std::string first = cl.words[0];
    auto& st = State();
    // "A:" alone changes the drive.
    if (first.size() == 2 && first[1] == ':' && std::isalpha(static_cast<unsigned char>(first[0])) &&
        cl.words.size() == 1) {
        ++st.quiet;
        bool ok = SetDrive(first[0]);
        --st.quiet;
        if (!ok) Deliver(cl, std::string(" Invalid drive specification") + kEol, interactive);
        return ok ? 0 : 1;
    }
    std::string u = cp437::Upper(first);
    if (u == "ECHO" || u.rfind("ECHO.", 0) == 0) {
        std::string text;
        for (std::size_t i = 1; i < cl.words.size(); ++i) text += (i > 1 ? " " : "") + cl.words[i];
        if (u == "ECHO" && cl.words.size() == 1) text = "ECHO is on";
        Deliver(cl, text + kEol, interactive);
        return 0;
    }
    std::string rest;
    if (Builtin fn = FindBuiltin(first, rest)) {
        std::vector<std::string> words = cl.words;
        if (!rest.empty()) words.insert(words.begin() + 1, rest);
        Args a = SplitArgs(words, 1);
        std::string out;
        ++st.quiet;
        // DOS creates the redirection file before the command runs.
        if (!cl.out.empty() && !cl.append && !IsNulDevice(cl.out) && u.rfind("DIR", 0) == 0)
            CreateEmpty(cl.out);
        int status = fn(a, out);
        Deliver(cl, out, interactive);
        --st.quiet;
        return status;
    }
    return RunExternal(cl, false);
}

int RunCommand(const std::string& command_line) {
    return Execute(command_line, false);
}

int RunChild(const std::string& command_line) {
    return Execute(command_line, true);
}

std::string VolumeLabel(char drive) {
    std::string root = DriveRoot(drive);
    if (root.empty()) return "";
    std::string bytes;
    if (HostRead((root == "/" ? "" : root) + "/" + kLabelFile, bytes) != 0) return "";
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' '))
        bytes.pop_back();
    return bytes.substr(0, 11);
}

}  // namespace dos
