// DEL, REN, TYPE, CD, MD and RD of the command processor stand-in.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos/builtins.h"
#include "platform/dos/errors.h"
#include "platform/dos/listing.h"
#include "platform/dos/state.h"

namespace dos {

// Deletes, renames and shows files, and shows, changes, makes and removes directories. Each
// command appends its messages to out and returns 0 or 1. Del and Ren expand their pattern with
// Sources, then work on host paths one by one: a file that fails gets a message and the rest are
// still tried. After a change they report the host path with NoteHostChange and bring the stored
// attributes into line.
int Del(const Args& a, std::string& out) {
    if (ParameterMissing(a, out)) return 1;
    std::vector<Source> files;
    int err = Sources(a.plain[0], files);
    if (err || files.empty()) {
        out +=
            (err && err != DosError::FileNotFound ? ErrorLine(err) : std::string(" File not found")) + kEol;
        return 1;
    }
    int status = 0;
    for (auto& f : files) {
        struct stat sb;
        // On the host, unlink depends on the rights of the directory, not of the file, so a
        // read-only file would go without this check. DOS refuses to delete one.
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
        NoteHostChange(f.host);
        ForgetAttributes(f.host);
    }
    return status;
}

// Renames every file of the first pattern by the template in the second: REN *.TXT *.BAK turns
// A.TXT into A.BAK. The new name is joined to the file's own host directory.
int Ren(const Args& a, std::string& out) {
    if (ParameterMissing(a, out, 2)) return 1;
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
        // rename() would silently replace an existing file, so an existing target is refused
        // first. lstat also sees a symbolic link whose target is gone.
        if (::lstat(to.c_str(), &sb) == 0 || ::rename(f.host.c_str(), to.c_str()) != 0) {
            out += std::string(" Duplicate file name or file not found") + kEol;
            status = 1;
            continue;
        }
        NoteHostChange(f.host);
        NoteHostChange(to);
        MoveAttributes(f.host, to);
    }
    return status;
}

int Type(const Args& a, std::string& out) {
    if (ParameterMissing(a, out)) return 1;
    std::string host, bytes;
    int err = Resolve(a.plain[0], host);
    if (!err) err = HostRead(host, bytes);
    if (err) {
        out += std::string(err == DosError::PathNotFound ? " Path not found" : " File not found - ") +
               (err == DosError::PathNotFound ? "" : a.plain[0]) + kEol;
        return 1;
    }
    // Byte 1A (Ctrl-Z) ends a DOS text file, so nothing from it onward is shown.
    std::size_t eof = bytes.find('\x1a');
    out += eof == std::string::npos ? bytes : bytes.substr(0, eof);
    return 0;
}

// Without a parameter, or with only a drive such as "B:", shows that drive's current directory and
// changes nothing.
int Cd(const Args& a, std::string& out) {
    if (a.plain.empty() || (a.plain[0].size() == 2 && a.plain[0][1] == ':')) {
        char l = a.plain.empty() ? State().current : DriveLetterOf(a.plain[0]);
        if (!State().drives[l - 'A'].mapped) {
            out += std::string(" Drive not ready") + kEol;
            return 1;
        }
        // cwd is stored without its leading backslash, which is added here; at the root it is
        // empty and the line reads "B:\".
        out += std::string(1, l) + ":\\" + State().drives[l - 'A'].cwd + kEol;
        return 0;
    }
    if (int err = ChangeDir(a.plain[0])) {
        out += std::string(err == DosError::DiskNotReady ? " Drive not ready" : " Invalid directory") + kEol;
        return 1;
    }
    return 0;
}

int Md(const Args& a, std::string& out) {
    if (ParameterMissing(a, out)) return 1;
    if (HostMakeDir(a.plain[0])) {
        out += std::string(" Unable to create directory") + kEol;
        return 1;
    }
    return 0;
}

// A path that does not resolve and a directory that rmdir refuses both end in the same two-line
// message.
int Rd(const Args& a, std::string& out) {
    if (ParameterMissing(a, out)) return 1;
    std::string host;
    int err = Resolve(a.plain[0], host);
    if (!err) {
        const std::string records = HostJoin(host, kAttrFile);
        ::unlink(records.c_str());
        if (::rmdir(host.c_str()) != 0) err = ErrorFromErrno(errno);
        NoteHostChange(records);
        NoteHostChange(host);
    }
    if (err) {
        out += std::string(" Invalid path, not directory,") + kEol + " or directory not empty" + kEol;
        return 1;
    }
    return 0;
}

}  // namespace dos
