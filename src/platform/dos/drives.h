// The drives: the current drive and directory, what each drive letter is mapped to (a host
// directory, a set of disk folders, a FAT disk), the disk in the drive, its free space and label.
#pragma once

#include <string>

namespace dos {

std::string CurrentDrive();  // "C:"
std::string CurrentDir();    // "\HOME\V" : directory of the current drive, leading backslash
bool SetDrive(char letter);  // reports 71 when the drive is not mapped
// Bytes a new directory takes from the free space: a cluster on a FAT disk, 0 elsewhere.
long long NewDirectoryCost(char drive);
long long DiskFree(char drive);  // bytes (drive 0: the current drive); -1 and 71 when not mapped
// The disk in the drive of a disk set or a FAT drive holds a file or directory; silent. A drive
// mapped to a plain host directory has no disks to change and answers false.
bool DiskHoldsFiles(char drive);
// Empties the disk in such a drive: a disk of a set loses every entry of its directory, a FAT
// disk is formatted again. Reports the error when that fails.
bool EmptyDisk(char drive);

// Tests and DEVICES.INI: map a drive to a host directory, or a disk set (## = disk number).
void MapDrive(char letter, const std::string& host_dir);
void MapDiskSet(char letter, const std::string& host_pattern, long long capacity_bytes);
void SetDiskInDrive(char letter, int disk_number);  // which disk of a set is in the drive
bool IsDiskSet(char letter);
// A FAT disk through mtools: a set of image files ("##" = disk number; a missing one is created
// with size_kb, 360/720/1200/1440) or, with size_kb 0, a floppy device.
void MapFatDrive(char letter, const std::string& image_or_device, int size_kb);

// Volume label of a drive (empty when none).
std::string VolumeLabel(char drive);

}  // namespace dos
