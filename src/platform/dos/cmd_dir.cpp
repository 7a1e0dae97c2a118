// DIR and LABEL: the DOS-style listing (header and summary lines begin with a blank, file lines
// carry the 8.3 name in columns 1-8 and the extension in columns 10-12) and the volume label,
// kept in a hidden file in the root of the drive's directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "formats/capitals.h"
#include "platform/dos/builtins.h"
#include "platform/dos/directory.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/listing.h"
#include "platform/dos/paths.h"
#include "platform/dos/state.h"
#include "platform/dos/system.h"

namespace dos {
namespace {

// Lists a directory in DOS form and shows or sets a drive's volume label; each command appends its
// text to out and returns 0 or 1. Both look up the DriveKind of a letter and leave the real work
// to it, once its ToolsProblem has come back empty. Numbers and dates pass through small
// formatters that follow the country code. The HostFolder methods near the end serve drives kept
// in host directories, where SetLabel writes a one-line file that VolumeLabel reads back.
std::string WithThousands(long long v, char sep) {
    std::string d = std::to_string(v < 0 ? 0 : v);
    std::string out;
    int k = 0;
    for (auto it = d.rbegin(); it != d.rend(); ++it, ++k) {
        // k counts the digits already placed from the right, so a separator goes in before the
        // 4th, 7th and so on, and none ends up in front: 1234567 gives 1,234,567 and 123 stays
        // 123.
        if (k && k % 3 == 0) out.insert(out.begin(), sep);
        out.insert(out.begin(), *it);
    }
    return out;
}

// Country 1 selects month-first dates, a 12-hour clock and commas between thousands; other codes
// get day-first dates, 24 hours and dots.
bool UsStyle() {
    return CountryCode() == 1;
}

std::string DateTime(const DirEntry& e) {
    char buf[40];
    if (UsStyle()) {
        // Hours 0 and 12 both show as 12, told apart by the letter: 0:05 becomes 12:05a, 12:05
        // becomes 12:05p and 13:05 becomes 1:05p.
        int h = e.hour % 12 == 0 ? 12 : e.hour % 12;
        std::snprintf(buf, sizeof buf, "%02d-%02d-%02d  %2d:%02d%c", e.month, e.day, e.year % 100, h,
                      e.minute, e.hour < 12 ? 'a' : 'p');
    } else {
        std::snprintf(buf, sizeof buf, "%02d.%02d.%02d  %02d:%02d", e.day, e.month, e.year % 100, e.hour,
                      e.minute);
    }
    return buf;
}

}  // namespace

// A DOS listing: header and summary lines begin with a blank, file lines carry the 8.3 name in
// columns 1-8 and the extension in columns 10-12, then size, date and time.
int Dir(const Args& a, std::string& out) {
    std::string pattern = a.plain.empty() ? "" : a.plain[0];
    char l = DriveLetterOf(pattern);
    out += kEol;
    // The letter indexes the drive table directly, so it has to be a capital from DriveLetterOf.
    // An unmapped drive ends here, before its label or files are asked for.
    if (!State().drives[l - 'A'].mapped) {
        out += std::string(" Drive not ready") + kEol;
        return 1;
    }
    std::string label = VolumeLabel(l);
    if (label.empty())
        out += std::string(" Volume in drive ") + l + " has no label" + kEol;
    else
        out += std::string(" Volume in drive ") + l + " is " + label + kEol;
    DriveKind& drive = DriveAt(l);
    if (const std::string problem = drive.ToolsProblem(); !problem.empty()) {
        out += " " + problem + kEol;
        return 1;
    }
    std::vector<DirEntry> entries;
    std::string dir_dos;
    const int err = drive.List(pattern.empty() ? "*.*" : pattern, entries, &dir_dos);
    // Written before err is looked at, so a listing that finds no file still names its directory
    // whenever List has filled it in.
    if (!dir_dos.empty()) out += " Directory of " + dir_dos + kEol;
    out += kEol;
    if (err == DosError::DiskNotReady) {
        out += std::string(" Drive not ready") + kEol;
        return 1;
    }
    // An empty result counts as a failure even when List reports none. Errors other than a missing
    // path or an unready drive also read as "File not found".
    if (err || entries.empty()) {
        out += std::string(err == DosError::PathNotFound ? " Path not found" : " File not found") + kEol;
        return 1;
    }
    char sep = UsStyle() ? ',' : '.';
    long long total = 0;
    for (const DirEntry& e : entries) {
        // A name without a dot makes dot npos: substr(0, npos) then takes the whole name as base,
        // and the extension stays blank but keeps its column.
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
    // The count is the number of entries, so directories are included in it although the line says
    // files.
    std::snprintf(line, sizeof line, " %8zu file(s) %14s bytes", entries.size(),
                  WithThousands(total, sep).c_str());
    out += line;
    out += kEol;
    std::snprintf(line, sizeof line, " %23s bytes free", WithThousands(DiskFree(l), sep).c_str());
    out += line;
    out += kEol;
    return 0;
}

// With text, sets the label; without, only shows the present one. Words are joined by single
// blanks, and only the first may begin with a drive: "B:MY DISK" sets "MY DISK" on B, while "B:"
// alone shows the label of B.
int Label(const Args& a, std::string& out) {
    char l = State().current;
    std::string text;
    for (std::size_t i = 0; i < a.plain.size(); ++i) {
        std::string w = a.plain[i];
        if (i == 0 && w.size() >= 2 && w[1] == ':' && std::isalpha(static_cast<unsigned char>(w[0]))) {
            l = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            w = w.substr(2);
        }
        // The first word is empty here when it held just the drive; skipping it keeps text empty,
        // which selects showing over setting.
        if (w.empty()) continue;
        if (!text.empty()) text += ' ';
        text += w;
    }
    DriveKind& drive = DriveAt(l);
    if (const std::string problem = drive.ToolsProblem(); !problem.empty()) {
        out += " " + problem + kEol;
        return 1;
    }
    // Checked before the label is read, because VolumeLabel returns an empty string for an
    // unmapped drive too and the user would be told that it has no label.
    if (int err = drive.RootReady(l)) {
        out += ErrorLine(err) + kEol;
        return 1;
    }
    if (text.empty()) {
        std::string cur = VolumeLabel(l);
        out += std::string(" Volume in drive ") + l + (cur.empty() ? " has no label" : " is " + cur) + kEol;
        return 0;
    }
    text = formats::Upper(text);
    // One bad character rejects the whole label before anything is written. The cast keeps bytes
    // from 0x80 up from counting as control characters where char is signed.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 ||
            std::string("*?/\\|.,;:+=[]<>\"").find(c) != std::string::npos) {
            out += std::string(" Invalid characters in volume label") + kEol;
            return 1;
        }
    // Longer labels are cut without a message, to the same 11 characters that VolumeLabel reads
    // back: "SUMMER PHOTOS" becomes "SUMMER PHOT".
    if (text.size() > 11) text.resize(11);
    if (int err = drive.SetLabel(l, text)) {
        out += ErrorLine(err) + kEol;
        return 1;
    }
    return 0;
}

// The root of a drive that is not mapped is not ready (a mapped one's may be missing).
int HostFolder::RootReady(char letter) {
    if (DriveRoot(letter).empty()) return Number(DosError::DiskNotReady);
    std::string host;
    return Resolve(std::string(1, letter) + ":\\", host);
}

// The label is kept in a hidden file in the root of the drive's directory.
int HostFolder::SetLabel(char letter, const std::string& label) {
    std::string host;
    if (int err = Resolve(std::string(1, letter) + ":\\", host)) return err;
    return HostWritePlain(HostJoin(host, kLabelFile), label + "\n");
}

std::string VolumeLabel(char drive) {
    return DriveAt(drive).VolumeLabel(drive);
}

// Returns an empty string for an unmapped drive, a label file that cannot be read and an empty
// label alike.
std::string HostFolder::VolumeLabel(char drive) {
    std::string root = DriveRoot(drive);
    if (root.empty()) return "";
    std::string bytes;
    if (HostRead(HostJoin(root, kLabelFile), bytes) != 0) return "";
    // Drops the newline that SetLabel adds, and also the CR or blanks a file edited by hand may
    // end with.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' '))
        bytes.pop_back();
    return bytes.substr(0, 11);
}

}  // namespace dos
