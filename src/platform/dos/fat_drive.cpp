// FAT drives through mtools: every operation runs one of the mtools programs as a child process
// with an argument vector (no shell) on the image file or device of the disk in the drive,
// "-i image ::/PATH". A missing image of a set is created and formatted first. Listings and
// free space come from mdir, labels from mlabel.
#include "platform/dos/attributes.h"
#include "platform/dos/fat_drive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formats/capitals.h"
#include "platform/cp437.h"
#include "platform/dos/directory.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_stream.h"
#include "platform/dos/state.h"
#include "platform/dos/unique_fd.h"

namespace dos {
namespace {

// Answers each request by turning the DOS path into an image and a path inside it, running a tool
// on that and reading its text output. Locate does the first step from the drive table and Mtools
// the second; Stat, ListInner, ReadInner and PutHost build on them and return DOS error numbers
// without reporting. Methods that must report wrap their work in Reported, while the others return
// the number or stay silent. Contents of the disk are not kept between calls, so one request may
// start several child processes. The lasting state is in the drive table, where ChangeDir stores
// the directory that Locate later starts from.
constexpr const char* kPackageHint = "mtools is not installed (Debian package mtools)";

// Result of one child process. The status stays -1 when the pipe, the temporary file or the fork
// fails, and is 128 when the child did not exit normally; ErrorOf tells these cases apart.
struct Run {
    int status = -1;  // exit status; 127 when the program could not be started
    std::string out, err;
};

// Runs an mtools program with a fixed, neutral configuration; stdin is /dev/null so that no
// program can stop to ask.
Run Mtools(const std::vector<std::string>& args) {
    Run r;
    // Standard output comes through a pipe and standard error through a temporary file. With a
    // single pipe to drain, the child cannot block on a full error pipe while the parent waits for
    // its output.
    int out_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) return r;
    UniqueFd from_child(out_pipe[0]), to_child(out_pipe[1]);
    std::FILE* err_file = std::tmpfile();
    if (!err_file) return r;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        // The child's environment pins down what the parsers below rely on: dates as yyyy-mm-dd, a
        // 24-hour clock and messages in the C locale. Close-on-exec does not pass to the
        // descriptors dup2 makes, so 0, 1 and 2 survive the exec while the pipe's original ends
        // close.
        int in = ::open("/dev/null", O_RDONLY);
        if (in >= 0) ::dup2(in, 0);
        ::dup2(out_pipe[1], 1);
        ::dup2(::fileno(err_file), 2);
        ::setenv("MTOOLSRC", "/dev/null", 1);
        ::setenv("MTOOLS_SKIP_CHECK", "1", 1);
        ::setenv("MTOOLS_NO_VFAT", "1", 1);
        ::setenv("MTOOLS_DATE_STRING", "yyyy-mm-dd", 1);
        ::setenv("MTOOLS_TWENTY_FOUR_HOUR_CLOCK", "1", 1);
        ::setenv("LC_ALL", "C", 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    // The parent must close its own write end before reading, or the read loop would never see the
    // end of the output.
    to_child.Reset();
    if (pid > 0) {
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(from_child.Get(), buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            r.out.append(buf, static_cast<std::size_t>(n));
        }
        // The wait comes after the pipe is drained; waiting first could hang on a child whose
        // output fills the pipe.
        int st = 0;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
    }
    from_child.Reset();
    // The child wrote through the same open file, so its position is at the end of the messages
    // and must go back to the start.
    std::rewind(err_file);
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, err_file)) > 0) r.err.append(buf, n);
    std::fclose(err_file);
    return r;
}

// Case-sensitive search in the error text only; standard output is not looked at.
bool Says(const Run& r, const char* text) {
    return r.err.find(text) != std::string::npos;
}

// DOS error number of a failed mtools run.
int ErrorOf(const Run& r) {
    // The exit status decides whether the run failed, and the message only which number it gets.
    // The tests run in order and the first match wins, so a text holding both "Can't open" and
    // "not found" gives 71 and not 53. A message that matches nothing becomes 57.
    if (r.status == 0) return 0;
    if (r.status == 127 || r.status < 0) return Number(DosError::DiskNotReady);
    if (Says(r, "Disk full") || Says(r, "No space")) return Number(DosError::DiskFull);
    if (Says(r, "Read-only") || Says(r, "Permission denied") || Says(r, "write protect"))
        return Number(DosError::PermissionDenied);
    if (Says(r, "Can't open") || Says(r, "Cannot initialize") || Says(r, "No medium") ||
        Says(r, "No such device"))
        return Number(DosError::DiskNotReady);
    if (Says(r, "Bad target")) return Number(DosError::PathNotFound);
    if (Says(r, "not found") || Says(r, "no match")) return Number(DosError::FileNotFound);
    return Number(DosError::DeviceIoError);
}

std::string Trim(const std::string& s) {
    // Strips blanks only, not tabs or line ends; a field of nothing but blanks becomes empty.
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Where a path lies, as filled in by Locate. The inner path is absolute, uses forward slashes and
// is in UTF-8, the form in which it goes to the tools.
struct FatLoc {
    char letter = 0;
    std::string image;  // image file or device of the disk in the drive
    std::string inner;  // "/" or "/KAT/NAME.KAT"
    std::string Target() const { return "::" + inner; }
};

std::string ImageOf(const Drive& d) {
    std::string p = d.fat_path;
    // The number is written with two digits: with disk 7 in the drive, "A##.IMG" becomes
    // "A07.IMG". A path without "##", such as a device, is used as it stands.
    std::size_t h = p.find("##");
    if (h != std::string::npos) {
        char num[8];
        std::snprintf(num, sizeof num, "%02d", d.disk % 100);
        p.replace(h, 2, num);
    }
    return p;
}

// A disk of an image set that does not exist yet is a blank disk: its image file is made.
int EnsureImage(const Drive& d, const std::string& image) {
    // A device is never created or formatted here; only a set of images gets its missing disks
    // made.
    if (d.fat != FatKind::kImageSet) return 0;
    struct stat sb;
    if (::stat(image.c_str(), &sb) == 0) return S_ISDIR(sb.st_mode) ? Number(DosError::DiskNotReady) : 0;
    // The folder of the images has to exist already. It is not created, so a wrong mapping answers
    // "not ready" instead of leaving images in an unexpected place.
    std::string dir = HostDirName(image);
    if (::stat(dir.c_str(), &sb) != 0 || !S_ISDIR(sb.st_mode)) return Number(DosError::DiskNotReady);
    Run r = Mtools({"mformat", "-C", "-f", std::to_string(d.fat_kb), "-i", image, "::"});
    // A partly made image must not stay behind: the next call would find the file by its name and
    // take it for a finished disk.
    if (r.status != 0) {
        ::unlink(image.c_str());
        return ErrorOf(r) == DosError::PermissionDenied ? Number(DosError::PermissionDenied)
                                                        : Number(DosError::DiskNotReady);
    }
    return 0;
}

// The drive, disk and path inside the disk that a DOS path names (relative to the drive's
// current directory; ".." folded; upper case as FAT keeps it).
int Locate(const std::string& dos_path, FatLoc& loc) {
    // The order matters: the drive test comes before the drive table is indexed, and the tools
    // test before EnsureImage, which may run mformat. Since every path passes here, even a silent
    // query such as FileExists can create the image of a blank disk.
    loc.letter = DriveLetterOf(dos_path);
    if (!IsFatDrive(loc.letter)) return Number(DosError::DiskNotReady);
    if (!FatToolsProblem().empty()) return Number(DosError::DiskNotReady);
    const Drive& d = State().drives[loc.letter - 'A'];
    loc.image = ImageOf(d);
    if (int err = EnsureImage(d, loc.image)) return err;
    std::string p = dos_path;
    if (p.size() >= 2 && p[1] == ':') p = p.substr(2);
    while (!p.empty() && p.back() == ' ') p.pop_back();
    std::vector<std::string> comps;
    // Adds the parts of one path to comps. The loop runs one step past the end so that the last
    // part is handled like those followed by a separator. A ".." at the root is dropped, and names
    // are put in capitals as CP437 before they become UTF-8.
    auto split = [&comps](const std::string& s) {
        std::string cur;
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s[i] == '\\' || s[i] == '/') {
                if (cur == "..") {
                    if (!comps.empty()) comps.pop_back();
                } else if (!cur.empty() && cur != ".") {
                    comps.push_back(cp437::ToUtf8(formats::Upper(cur)));
                }
                cur.clear();
            } else {
                cur += s[i];
            }
        }
    };
    // A path without a leading separator starts from the drive's own directory. With KAT as that
    // directory, "A:..\new\x.kat" gives KAT, drops it again, and ends as "/NEW/X.KAT".
    if (p.empty() || (p[0] != '\\' && p[0] != '/')) split(d.cwd);
    split(p);
    loc.inner.clear();
    for (auto& c : comps) loc.inner += "/" + c;
    if (loc.inner.empty()) loc.inner = "/";
    return 0;
}

std::string ParentOf(const std::string& inner) {
    // The parent of "/KAT/A.KAT" is "/KAT"; for "/KAT" the only slash is at 0 and the answer is
    // "/", not an empty string.
    std::size_t s = inner.find_last_of('/');
    return s == 0 || s == std::string::npos ? "/" : inner.substr(0, s);
}

std::string NameOf(const std::string& inner) {
    // Gives an empty name for "/", which is why Stat handles the root before it asks for one.
    return inner.substr(inner.find_last_of('/') + 1);
}

// One mdir line: "NAME     EXT      1234 2024-01-31  12:34"; false for the other lines.
bool ParseEntry(const std::string& line, DirEntry& e) {
    // Name and extension are taken by column, 0 to 7 and 9 to 11, and the rest by words. The
    // length test comes first, since the tests after it and the substr calls index into the line.
    // Heading and summary lines that start with a blank drop out here.
    if (line.size() < 13 || line[0] == ' ' || line[8] != ' ' || line.rfind("Directory for", 0) == 0)
        return false;
    std::string base = Trim(line.substr(0, 8)), ext = Trim(line.substr(9, 3));
    std::vector<std::string> words;
    std::size_t pos = 12;
    // Three words are needed: the size or <DIR>, the date and the time. What follows them on the
    // line is ignored.
    while (words.size() < 3 && pos < line.size()) {
        std::size_t a = line.find_first_not_of(' ', pos);
        if (a == std::string::npos) break;
        std::size_t b = line.find(' ', a);
        words.push_back(line.substr(a, b == std::string::npos ? std::string::npos : b - a));
        pos = b == std::string::npos ? line.size() : b;
    }
    if (words.size() < 3 || base.empty()) return false;
    e = DirEntry{};
    // The tools speak UTF-8, the rest of the DOS layer CP437. The dot is added only when there is
    // an extension, so the result compares equal to a name typed without one.
    e.name = cp437::FromUtf8(ext.empty() ? base : base + "." + ext);
    e.is_dir = words[0] == "<DIR>";
    e.size = e.is_dir ? 0 : std::atoll(words[0].c_str());
    // This form depends on the date string and clock setting that Mtools gives the child; change
    // them together.
    std::sscanf(words[1].c_str(), "%d-%d-%d", &e.year, &e.month, &e.day);
    std::sscanf(words[2].c_str(), "%d:%d", &e.hour, &e.minute);
    return true;
}

// Entries of a directory inside the disk (without "." and ".."), optionally its free bytes.
int ListInner(const FatLoc& loc, const std::string& dir, bool hidden_too, std::vector<DirEntry>& out,
              long long* free_bytes = nullptr) {
    out.clear();
    std::vector<std::string> args = {"mdir"};
    if (hidden_too) args.push_back("-a");
    // With -f mdir skips working out the free space, so it is asked for only when the caller wants
    // the number.
    if (!free_bytes) args.push_back("-f");
    args.insert(args.end(), {"-i", loc.image, "::" + dir});
    Run r = Mtools(args);
    if (r.status != 0) {
        int err = ErrorOf(r);
        // What is listed is a directory, so a "not found" from the tool means a missing path (76)
        // and not a missing file (53). Stat's callers rely on this difference.
        return err == DosError::FileNotFound ? Number(DosError::PathNotFound) : err;
    }
    std::size_t pos = 0;
    while (pos < r.out.size()) {
        std::size_t e = r.out.find('\n', pos);
        if (e == std::string::npos) e = r.out.size();
        std::string line = r.out.substr(pos, e - pos);
        pos = e + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The digits of the line are joined whatever separates them: "1 457 664 bytes free" gives
        // 1457664. When no such line comes, *free_bytes keeps the caller's value, so callers set
        // it to 0 first.
        if (free_bytes && line.find("bytes free") != std::string::npos) {
            long long v = 0;
            for (char c : line)
                if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
            *free_bytes = v;
            continue;
        }
        DirEntry de;
        if (ParseEntry(line, de) && de.name != "." && de.name != "..") out.push_back(de);
    }
    // Sorted by the CP437 bytes of the name, so the order does not depend on where an entry lies
    // in the directory.
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return 0;
}

// 0 and the entry, 53 when the name is missing, 76 when its directory is.
int Stat(const FatLoc& loc, DirEntry& e) {
    // The root has no entry in any directory, so one is made up. No tool runs for it, and success
    // says nothing about whether the disk can be read.
    if (loc.inner == "/") {
        e = DirEntry{};
        e.is_dir = true;
        return 0;
    }
    std::vector<DirEntry> entries;
    // The parent is listed with hidden files, so that a hidden file counts as existing and is not
    // mistaken for a free name.
    if (int err = ListInner(loc, ParentOf(loc.inner), true, entries)) return err;
    std::string want = cp437::FromUtf8(NameOf(loc.inner));
    for (auto& x : entries)
        if (x.name == want) {
            e = x;
            return 0;
        }
    return Number(DosError::FileNotFound);
}

int ClusterBytes(const FatLoc& loc) {
    Run r = Mtools({"minfo", "-i", loc.image, "::"});
    // These values stand when minfo fails or prints neither line. Otherwise a sector size of 512
    // and a cluster size of 2 give 1024 bytes. The lower bound of 1 keeps CheckRoom from dividing
    // by zero.
    int sector = 512, per_cluster = 1;
    std::size_t s = r.out.find("sector size:");
    if (s != std::string::npos) sector = std::atoi(r.out.c_str() + s + 12);
    std::size_t c = r.out.find("cluster size:");
    if (c != std::string::npos) per_cluster = std::atoi(r.out.c_str() + c + 13);
    return std::max(1, sector) * std::max(1, per_cluster);
}

// Whether new_size bytes fit where a file of old_size bytes (0: none) is now.
int CheckRoom(const FatLoc& loc, long long old_size, long long new_size) {
    std::vector<DirEntry> unused;
    long long free = 0;
    if (int err = ListInner(loc, "/", false, unused, &free)) return err;
    long long cb = ClusterBytes(loc);
    // Space is counted in whole clusters, rounded up. With 1024-byte clusters, 2048 bytes free and
    // an old file of 1500 bytes, 2 + 2 clusters are available: 4096 new bytes fit, 4097 need a
    // fifth and give 61.
    auto clusters = [cb](long long n) { return (n + cb - 1) / cb; };
    return clusters(new_size) > free / cb + clusters(old_size) ? Number(DosError::DiskFull) : 0;
}

int ReadInner(const FatLoc& loc, std::string& bytes) {
    // Cleared first, so a caller never sees old contents after an error.
    bytes.clear();
    DirEntry e;
    if (int err = Stat(loc, e)) return err;
    if (e.is_dir) return Number(DosError::PathFileAccessError);
    // The target "-" sends the file to standard output, which Mtools collects as raw bytes, so
    // zero bytes and line ends come through unchanged.
    Run r = Mtools({"mcopy", "-n", "-i", loc.image, loc.Target(), "-"});
    if (r.status != 0) return ErrorOf(r);
    bytes = std::move(r.out);
    return 0;
}

// Puts a host file at the path inside the disk, over a file of that name.
int PutHost(const FatLoc& loc, const std::string& host_file, long long size, bool keep_time) {
    DirEntry e;
    int err = Stat(loc, e);
    // Only "file not found" allows a new file to be made; a missing directory (76) or an
    // unreadable disk ends the call here.
    if (err && err != DosError::FileNotFound) return err;
    if (!err && e.is_dir) return Number(DosError::PathFileAccessError);
    // Tested before mcopy touches the disk, so a file that would not fit leaves the old one in
    // place. The old file's clusters count as free because it is replaced.
    if (int room = CheckRoom(loc, err ? 0 : e.size, size)) return room;
    // -o overwrites without a question, which standard input could not answer; -m keeps the host
    // file's time.
    std::vector<std::string> args = {"mcopy", "-o"};
    if (keep_time) args.push_back("-m");
    args.insert(args.end(), {"-i", loc.image, host_file, loc.Target()});
    return ErrorOf(Mtools(args));
}

int WriteInner(const FatLoc& loc, const std::string& bytes) {
    // mcopy is given a host file, so the bytes take a detour through a temporary one, which is
    // removed whether the copy works or not.
    const char* tmpdir = std::getenv("TMPDIR");
    std::string tmpl = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/fatdisk.XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.IsOpen()) return ErrorFromErrno(errno);
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from where it stopped, and
        // an interrupted call is repeated.
        ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = ErrorFromErrno(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    fd.Reset();
    if (!err) err = PutHost(loc, name.data(), static_cast<long long>(bytes.size()), false);
    ::unlink(name.data());
    return err;
}

// Runs f on the located path; reports its error.
template <typename F>
bool Reported(const std::string& dos_path, F f) {
    // f runs only when the path was located, and returns 0 or a DOS error number. Fail is called
    // at most once here, so f itself must not report.
    FatLoc loc;
    int err = Locate(dos_path, loc);
    if (!err) err = f(loc);
    if (err) Fail(err);
    return err == 0;
}

}  // namespace

bool IsFatDrive(char letter) {
    const Drive* d = DriveNamed(letter);
    return d && d->mapped && d->fat != FatKind::kNone;
}

std::string FatToolsProblem() {
    // One missing tool is enough to refuse the drive, and the message is the same whichever it is.
    std::string found;
    for (const char* tool : {"mcopy", "mdir", "mformat", "mmd", "mlabel", "minfo", "mdel"})
        if (!FindOnPath(tool, found)) return kPackageHint;
    return "";
}

void WarnMissingFatTools() {
    for (char l = 'A'; l <= 'Z'; ++l)
        if (IsFatDrive(l) && !FatToolsProblem().empty()) {
            // One warning is enough, since the tools are missing for all FAT drives alike.
            std::fprintf(stderr, "DEVICES.INI: drive %c: is a FAT disk, but %s.\n", l, kPackageHint);
            return;
        }
}

bool FatDisk::FileExists(const std::string& dos_path) {
    // Silent, because Locate and Stat only return numbers; any failure, even a disk that is not
    // ready, reads as "does not exist".
    FatLoc loc;
    DirEntry e;
    return Locate(dos_path, loc) == 0 && Stat(loc, e) == 0 && !e.is_dir;
}

bool FatDisk::DirExists(const std::string& dos_path) {
    FatLoc loc;
    DirEntry e;
    // For the root Stat succeeds without a tool, so the answer is true as soon as Locate succeeds.
    return Locate(dos_path, loc) == 0 && Stat(loc, e) == 0 && e.is_dir;
}

// A FAT disk holds no FIFOs or devices: every file is a regular one.
bool FatDisk::IsRegularFile(const std::string& dos_path) {
    return FileExists(dos_path);
}

// The file is examined through the tools; it has no host path, so the steps on the FileRef go
// through the DOS path again.
FileRef FatDisk::LookUpFile(const std::string& dos_path, bool with_attributes) {
    FileRef f;
    f.dos_path = dos_path;
    f.exists = FileExists(dos_path);
    // Asked only for a file that was found, since FileLength reports its errors and a mere look-up
    // of a missing name should stay quiet.
    if (f.exists) f.length = FileLength(dos_path);
    if (f.exists && with_attributes) GetAttributes(dos_path, f.attributes);
    return f;
}

// The file is read whole at the open and handed out in pieces from memory.
bool FatDisk::OpenStream(const std::string& dos_path, FileStream& s) {
    // On failure ReadFile has already reported the error, and the stream is left untouched.
    if (!ReadFile(dos_path, s.fat_bytes)) return false;
    s.fat_pos = 0;
    s.length = static_cast<long long>(s.fat_bytes.size());
    s.open = true;
    return true;
}

bool FatDisk::ProbeFile(const std::string& dos_path) {
    return Reported(dos_path, [](const FatLoc& loc) {
        // A directory of that name is an error too (75), not a missing file.
        DirEntry e;
        int err = Stat(loc, e);
        return err ? err : e.is_dir ? Number(DosError::PathFileAccessError) : 0;
    });
}

long long FatDisk::FileLength(const std::string& dos_path) {
    long long size = -1;
    bool ok = Reported(dos_path, [&size](const FatLoc& loc) {
        DirEntry e;
        int err = Stat(loc, e);
        if (!err && e.is_dir) err = Number(DosError::PathFileAccessError);
        if (!err) size = e.size;
        return err;
    });
    return ok ? size : -1;
}

bool FatDisk::ReadFile(const std::string& dos_path, std::string& bytes) {
    return Reported(dos_path, [&bytes](const FatLoc& loc) { return ReadInner(loc, bytes); });
}

bool FatDisk::WriteFile(const std::string& dos_path, const std::string& bytes, bool /*flush*/) {
    return Reported(dos_path, [&bytes](const FatLoc& loc) { return WriteInner(loc, bytes); });
}

bool FatDisk::AppendFile(const std::string& dos_path, const std::string& bytes) {
    return Reported(dos_path, [&bytes](const FatLoc& loc) {
        std::string old;
        int err = ReadInner(loc, old);
        // A missing file counts as empty and is created. Any other read error must stop here, or
        // the write would replace the old contents with the new bytes alone.
        if (err && err != DosError::FileNotFound) return err;
        return WriteInner(loc, old + bytes);
    });
}

bool FatDisk::DeleteFile(const std::string& dos_path) {
    return Reported(dos_path, [](const FatLoc& loc) {
        DirEntry e;
        // The exact name must be in the directory before mdel runs. A pattern such as "*.KAT"
        // equals no entry and ends with 53, so it cannot delete several files.
        if (int err = Stat(loc, e)) return err;
        if (e.is_dir) return Number(DosError::PathFileAccessError);
        return ErrorOf(Mtools({"mdel", "-i", loc.image, loc.Target()}));
    });
}

bool FatDisk::MakeDir(const std::string& dos_path) {
    return Reported(dos_path, [](const FatLoc& loc) {
        DirEntry e;
        int err = Stat(loc, e);
        if (err == 0) return Number(DosError::PathFileAccessError);  // DOS: MKDIR on an existing name
        // Going on is right only when the name is free in an existing directory; a missing parent
        // comes back as 76, and no directories above it are made.
        if (err != DosError::FileNotFound) return err;
        return ErrorOf(Mtools({"mmd", "-i", loc.image, loc.Target()}));
    });
}

bool FatDisk::ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) {
    bytes.clear();
    // Positions count from 1, as in DOS BASIC's binary files, so 0 is already out of range.
    if (pos < 1 || count < 0) {
        Fail(DosError::BadRecordNumber);
        return false;
    }
    return Reported(dos_path, [&](const FatLoc& loc) {
        std::string all;
        if (int err = ReadInner(loc, all)) return err;
        // A start past the end gives no bytes and still succeeds, and a count reaching past the
        // end is cut: position 3 and count 4 in "ABCDE" give "CDE".
        if (static_cast<std::size_t>(pos - 1) < all.size())
            bytes = all.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(count));
        return 0;
    });
}

bool FatDisk::WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) {
    if (pos < 1) {
        Fail(DosError::BadRecordNumber);
        return false;
    }
    return Reported(dos_path, [&](const FatLoc& loc) {
        // Read, patch and write back: the rest of the file stays as it is.
        std::string all;
        // The file has to exist; unlike AppendFile, a missing one is an error (53).
        if (int err = ReadInner(loc, all)) return err;
        std::size_t at = static_cast<std::size_t>(pos - 1);
        // Writing past the end fills the gap with zero bytes: "XY" at position 5 of "ABC" makes 6
        // bytes, with one zero between C and X.
        if (all.size() < at + bytes.size()) all.resize(at + bytes.size(), '\0');
        all.replace(at, bytes.size(), bytes);
        return WriteInner(loc, all);
    });
}

long long FatDisk::DiskFree(char letter) {
    long long free = -1;
    bool ok = Reported(std::string(1, letter) + ":\\", [&free](const FatLoc& loc) {
        std::vector<DirEntry> unused;
        // Set to 0 for ListInner, which stores a value only when it finds the line with the free
        // bytes; after an error the method still returns -1.
        free = 0;
        return ListInner(loc, "/", false, unused, &free);
    });
    return ok ? free : -1;
}

long long FatDisk::NewDirectoryCost(char letter) {
    long long unit = 1;
    // When the path cannot be located the error is reported and the cost stays 1, so the result is
    // not a sign of success.
    Reported(std::string(1, letter) + ":\\", [&unit](const FatLoc& loc) {
        unit = ClusterBytes(loc);
        return 0;
    });
    return unit;
}

std::string FatDisk::VolumeLabel(char letter) {
    FatLoc loc;
    if (Locate(std::string(1, letter) + ":\\", loc) != 0) return "";
    Run r = Mtools({"mlabel", "-s", "-i", loc.image, "::"});
    // Without this text in the output, as on a disk that has no label, the answer is empty; 9 is
    // the length of the text searched for.
    std::size_t is = r.out.find("label is ");
    if (r.status != 0 || is == std::string::npos) return "";
    std::string label = r.out.substr(is + 9);
    while (!label.empty() && (label.back() == '\n' || label.back() == '\r' || label.back() == ' '))
        label.pop_back();
    return cp437::FromUtf8(label.substr(0, 11));
}

bool FatDisk::DiskHoldsFiles(char letter) {
    FatLoc loc;
    std::vector<DirEntry> entries;
    // Hidden files count as well, so a disk holding nothing else is not taken for an empty one.
    return Locate(std::string(1, letter) + ":\\", loc) == 0 && ListInner(loc, "/", true, entries) == 0 &&
           !entries.empty();
}

bool FatDisk::EmptyDisk(char letter) {
    return Reported(std::string(1, letter) + ":\\", [letter](const FatLoc& loc) {
        // Without a size mformat keeps the geometry the disk's boot sector gives (a device).
        const Drive& d = State().drives[letter - 'A'];
        std::vector<std::string> args = {"mformat"};
        if (d.fat_kb > 0) args.insert(args.end(), {"-f", std::to_string(d.fat_kb)});
        args.insert(args.end(), {"-i", loc.image, "::"});
        return ErrorOf(Mtools(args));
    });
}

int FatDisk::List(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string* dir_dos) {
    out.clear();
    std::string dir, name;
    SplitListPattern(dos_pattern, dir, name);
    FatLoc loc;
    std::string where = dir.empty() ? "." : dir;
    // An empty directory or a bare "A:" means the drive's current directory, which Locate supplies
    // when the path is just ".".
    if (dir.size() == 2 && dir[1] == ':') where = dir + ".";
    if (int err = Locate(where, loc)) return err;
    std::vector<DirEntry> all;
    // Hidden entries are left out here, while Stat finds them: a file can exist and yet not be
    // listed.
    if (int err = ListInner(loc, loc.inner, false, all)) return err;
    for (auto& e : all)
        if (WildMatch(name, e.name)) out.push_back(e);
    if (!dir_dos) return 0;
    std::string inner = cp437::FromUtf8(loc.inner);
    for (char& c : inner)
        if (c == '/') c = '\\';
    *dir_dos = std::string(1, loc.letter) + ":" + inner;
    return 0;
}

// A FAT disk holds 8.3 names only.
std::vector<UnlistedFile> FatDisk::UnlistedFiles(const std::string& /*dos_pattern*/) {
    return {};
}

std::string FatDisk::ToolsProblem() {
    return FatToolsProblem();
}

// The label's own tools find out whether the disk can be reached.
int FatDisk::RootReady(char /*letter*/) {
    return 0;
}

int FatDisk::CopyIn(const std::string& host_file, const std::string& dos_target, bool verify) {
    FatLoc loc;
    if (int err = Locate(dos_target, loc)) return err;
    struct stat sb;
    if (::stat(host_file.c_str(), &sb) != 0) return ErrorFromErrno(errno);
    // The size from the host decides whether the file fits, and the date is kept.
    if (int err = PutHost(loc, host_file, sb.st_size, true)) return err;
    if (verify) {
        std::string back, orig;
        // Compares the whole contents; a failure to read either side counts as a difference, and
        // the copy stays on the disk.
        if (ReadInner(loc, back) != 0 || HostRead(host_file, orig) != 0 || back != orig) return -2;
    }
    return 0;
}

int FatDisk::MakeDirs(const std::string& dos_dir) {
    FatLoc loc;
    if (int err = Locate(dos_dir, loc)) return err;
    std::string inner = loc.inner;
    std::size_t pos = 1;
    // Goes down one level per round: "/KAT/OLD" is tried as "/KAT" (pos 1, end 4), then as
    // "/KAT/OLD" (pos 5, end 8), and pos 9 ends the loop. Levels that exist are passed over, a
    // file in the way gives 76, and directories already made stay when a later one fails.
    while (pos <= inner.size() && inner != "/") {
        std::size_t e = inner.find('/', pos);
        if (e == std::string::npos) e = inner.size();
        loc.inner = inner.substr(0, e);
        DirEntry de;
        int err = Stat(loc, de);
        if (err == DosError::FileNotFound) {
            if (int mk = ErrorOf(Mtools({"mmd", "-i", loc.image, loc.Target()}))) return mk;
        } else if (err) {
            return err;
        } else if (!de.is_dir) {
            return Number(DosError::PathNotFound);
        }
        pos = e + 1;
    }
    return 0;
}

int FatDisk::SetLabel(char letter, const std::string& label) {
    FatLoc loc;
    if (int err = Locate(std::string(1, letter) + ":\\", loc)) return err;
    // The label goes straight after "::" in UTF-8, and the error number is returned to the
    // command, not reported.
    return ErrorOf(Mtools({"mlabel", "-i", loc.image, "::" + cp437::ToUtf8(label)}));
}

int FatDisk::ChangeDir(const std::string& dos_dir) {
    FatLoc loc;
    if (int err = Locate(dos_dir, loc)) return err;
    DirEntry e;
    if (int err = Stat(loc, e)) return err == DosError::FileNotFound ? Number(DosError::PathNotFound) : err;
    if (!e.is_dir) return Number(DosError::PathNotFound);
    // Stored without the leading separator and with backslashes, "/KAT/OLD" as "KAT\OLD" and the
    // root as an empty string. It is set only after all checks passed, so a failed change keeps
    // the old directory.
    std::string cwd = cp437::FromUtf8(loc.inner.substr(1));
    for (char& c : cwd)
        if (c == '/') c = '\\';
    State().drives[loc.letter - 'A'].cwd = cwd;
    return 0;
}

}  // namespace dos
