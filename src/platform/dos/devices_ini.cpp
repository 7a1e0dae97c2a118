// Parser of DEVICES.INI, the optional file in the program directory that maps DOS drives to
// host directories, disk sets or FAT disks (image files, floppy devices) and printer ports to files or
// commands.
#include "platform/dos/devices_ini.h"

#include <cctype>

namespace dos {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// "368640" -> 368640; -1 when not a plain decimal number of sensible size.
long long Number(std::string_view s) {
    if (s.empty() || s.size() > 15) return -1;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool StartsWith(std::string_view s, std::string_view head) {
    if (s.size() < head.size()) return false;
    return Upper(s.substr(0, head.size())) == Upper(head);
}

// "image:/dir/KAT##.IMG 1440" and "device:/dev/fd0"; false when such a line is malformed.
bool FatEntry(std::string_view value, DriveEntry& d) {
    if (StartsWith(value, "device:")) {
        d.path = std::string(Trim(value.substr(7)));
        d.fat = FatKind::kDevice;
        return !d.path.empty();
    }
    if (!StartsWith(value, "image:")) return true;
    std::string_view rest = Trim(value.substr(6));
    d.size_kb = 1440;
    std::size_t cut = rest.find_last_of(" \t");
    long long kb = cut == std::string_view::npos ? -1 : Number(Trim(rest.substr(cut + 1)));
    if (kb >= 0) {  // a last word that is no number belongs to the path
        if (kb != 360 && kb != 720 && kb != 1200 && kb != 1440) return false;
        d.size_kb = static_cast<int>(kb);
        rest = Trim(rest.substr(0, cut));
    }
    d.path = std::string(rest);
    d.fat = FatKind::kImageSet;
    d.capacity = d.size_kb * 1024LL;
    return !d.path.empty();
}

constexpr std::size_t kUnclosedQuote = std::string_view::npos - 1;

// Where the line's comment starts: at the first ';' outside double quotes (a printer command
// quotes its arguments, "sh -c \"a; b\""), npos without one, kUnclosedQuote when a quote is
// left open, which makes the line malformed.
std::size_t CommentStart(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) return i;
    }
    return quoted ? kUnclosedQuote : std::string_view::npos;
}

void Entry(std::string_view name, std::string_view value, DevicesIni& out) {
    std::string n = Upper(name);
    if (!n.empty() && n.back() == ':') n.pop_back();
    if (n.empty() || value.empty()) return;
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') {
        DriveEntry d;
        d.letter = n[0];
        if (!FatEntry(value, d)) return;
        if (d.fat == FatKind::kNone && value.find("##") != std::string_view::npos) {
            // "/dir/DISK## 368640": the capacity is the last blank-separated word.
            std::size_t cut = value.find_last_of(" \t");
            if (cut == std::string_view::npos) return;
            long long cap = Number(Trim(value.substr(cut + 1)));
            std::string_view path = Trim(value.substr(0, cut));
            if (cap <= 0 || path.find("##") == std::string_view::npos) return;
            d.path = std::string(path);
            d.disk_set = true;
            d.capacity = cap;
        } else if (d.fat == FatKind::kNone) {
            d.path = std::string(value);
        }
        for (auto& e : out.drives)
            if (e.letter == d.letter) {
                e = d;
                return;
            }
        out.drives.push_back(d);
        return;
    }
    if (n.size() == 4 && n.compare(0, 3, "LPT") == 0 && n[3] >= '1' && n[3] <= '3') {
        PortEntry p{n[3] - '0', std::string(value)};
        for (auto& e : out.printers)
            if (e.number == p.number) {
                e = p;
                return;
            }
        out.printers.push_back(p);
        return;
    }
    if (n.size() == 4 && n.compare(0, 3, "COM") == 0 && n[3] >= '1' && n[3] <= '4') ++out.serial_ports;
}

}  // namespace

DevicesIni ParseDevicesIni(std::string_view bytes) {
    DevicesIni out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        std::size_t semi = CommentStart(line);
        if (semi == kUnclosedQuote) continue;
        if (semi != std::string_view::npos) line = line.substr(0, semi);
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        Entry(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), out);
    }
    return out;
}

}  // namespace dos
