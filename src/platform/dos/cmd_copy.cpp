// COPY and XCOPY: files of a pattern copied with their dates, into a directory, onto a name
// template or joined into one file; XCOPY creates the target directory. /V reads back. XCOPY
// also leaves the DOS error it stopped on for LastCommandError.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos/builtins.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/files.h"
#include "platform/dos/listing.h"
#include "platform/dos/state.h"

namespace dos {

// Creates a DOS directory and the missing ones above it.
int HostFolder::MakeDirs(const std::string& dos_dir) {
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
            NoteHostChange(cur);
        } else if (!S_ISDIR(sb.st_mode)) {
            return Number(DosError::PathNotFound);
        }
        pos = e + 1;
    }
    return 0;
}

int HostFolder::CopyIn(const std::string& host_file, const std::string& dos_target, bool verify) {
    std::string host;
    if (int err = Resolve(dos_target, host)) return err;
    return CopyOne(host_file, host, verify);
}

std::string HostFolder::ToolsProblem() {
    return "";
}

namespace {

// Copies one source file onto a DOS path, on whatever drive the path lies.
int CopyTo(const Source& f, const std::string& dos_target, bool verify) {
    return DriveOf(dos_target).CopyIn(f.host, dos_target, verify);
}

// The message of a command whose target is a drive that cannot be used now.
bool TargetProblem(const std::string& dst, std::string& out) {
    const std::string problem = DriveOf(dst).ToolsProblem();
    if (problem.empty()) return false;
    out += " " + problem + kEol;
    return true;
}

// The message of a file that CopyTo could not copy.
std::string CopyFailure(int err) {
    return err == -1 ? " File cannot be copied onto itself" : err == -2 ? " Verify error" : ErrorLine(err);
}

}  // namespace

int Copy(const Args& a, std::string& out) {
    if (ParameterMissing(a, out)) return 1;
    std::string src = a.plain[0];
    std::string dst = a.plain.size() > 1 ? a.plain[1] : "";
    bool verify = a.Has("V");
    if (TargetProblem(dst, out)) return 1;
    std::vector<Source> files;
    int err = Sources(src, files);
    if (err || files.empty()) {
        out += (err && err != DosError::FileNotFound ? ErrorLine(err) : " File not found - " + src) + kEol;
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
        if (many) out += f.short_name + kEol;
        err = CopyTo(f, JoinDos(dst_dir, name), verify);
        if (err) {
            out += CopyFailure(err) + kEol;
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

int Xcopy(const Args& a, std::string& out) {
    if (a.plain.empty()) {
        out += std::string(" Invalid number of parameters") + kEol;
        return 4;
    }
    std::string src = a.plain[0];
    std::string dst = a.plain.size() > 1 ? a.plain[1] : "";
    bool verify = a.Has("V");
    if (TargetProblem(dst, out)) {
        Fail(DosError::DiskNotReady);
        return 4;
    }
    std::vector<Source> files;
    int err = Sources(src, files);
    if (err && err != DosError::FileNotFound) {
        Fail(err);
        out += ErrorLine(err) + kEol;
        return 4;
    }
    if (files.empty()) {
        Fail(DosError::FileNotFound);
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
        if (int e = DriveOf(trimmed).MakeDirs(trimmed)) {
            Fail(e);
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
        out += JoinDos(AbsoluteDos(src_dir), f.short_name) + kEol;
        err = CopyTo(f, JoinDos(dst_dir, name), verify);
        if (err) {
            Fail(err < 0 ? Number(DosError::DeviceIoError)
                         : err);  // onto itself, or the copy read back differently
            out += CopyFailure(err) + kEol;
            status = err == DosError::DiskFull ? 4 : 5;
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

}  // namespace dos
