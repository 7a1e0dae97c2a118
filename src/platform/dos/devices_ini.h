// The DEVICES.INI reader: a pure function from the file's bytes to the drive and port mappings
// it describes. ';' outside double quotes starts a comment, lines are "NAME = VALUE"; unknown or
// malformed lines (also one with a quote left open) are skipped, so any input gives a result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dos {

// FAT disks handled through mtools: "image:/dir/NAME##.IMG 1440" (a set of floppy image files,
// ## = disk number, size in KB) or "device:/dev/fd0" (a real floppy drive).
enum class FatKind { kNone, kImageSet, kDevice };

struct DriveEntry {
    char letter = 0;   // 'A'..'Z'
    std::string path;  // host directory, the disk-set pattern with "##", the image or device
    bool disk_set = false;
    long long capacity = 0;  // disk set: bytes per disk
    FatKind fat = FatKind::kNone;
    int size_kb = 0;  // image set: 360, 720, 1200 or 1440
};

struct PortEntry {
    int number = 0;     // LPT1..LPT3 -> 1..3
    std::string value;  // "/path/file" or "|command"
};

struct DevicesIni {
    std::vector<DriveEntry> drives;
    std::vector<PortEntry> printers;
    int serial_ports = 0;  // COM1: .. COM4: entries
};

DevicesIni ParseDevicesIni(std::string_view bytes);

}  // namespace dos
