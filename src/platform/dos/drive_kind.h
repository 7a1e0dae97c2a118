// The kinds of drive a DOS path can lie on, behind one interface: a host folder, a disk set (one
// host folder per disk, with a capacity) and a FAT disk (a set of image files or a floppy device,
// worked on through mtools). The public services look the drive up once per path and call it, so
// no service needs to know which kind it meets. Internal to platform/dos; drives.h holds the
// public drive services.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/directory.h"
#include "platform/dos/file_ref.h"

namespace dos {

struct FileStream;

// The file, listing and drive services of one kind of drive. The file services keep the
// contracts of the public services of the same names (reported errors, silent queries); the
// ones for the in-process commands return DOS error numbers and report nothing.
class DriveKind {
  public:
    virtual ~DriveKind() = default;

    virtual bool FileExists(const std::string& dos_path) = 0;
    virtual bool DirExists(const std::string& dos_path) = 0;
    virtual bool IsRegularFile(const std::string& dos_path) = 0;
    virtual bool ProbeFile(const std::string& dos_path) = 0;
    virtual long long FileLength(const std::string& dos_path) = 0;
    virtual FileRef LookUpFile(const std::string& dos_path, bool with_attributes) = 0;
    virtual bool ReadFile(const std::string& dos_path, std::string& bytes) = 0;
    // flush false: replaced as a whole but not flushed (the output of a command's "> file").
    virtual bool WriteFile(const std::string& dos_path, const std::string& bytes, bool flush) = 0;
    virtual bool AppendFile(const std::string& dos_path, const std::string& bytes) = 0;
    virtual bool DeleteFile(const std::string& dos_path) = 0;
    virtual bool MakeDir(const std::string& dos_path) = 0;
    virtual bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) = 0;
    virtual bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) = 0;
    virtual bool OpenStream(const std::string& dos_path, FileStream& stream) = 0;

    // Entries of a pattern (a directory alone: all its entries); 0 or the DOS error, silent.
    // dir_dos, when given, gets the DOS name of the directory listed ("" when it failed).
    virtual int List(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string* dir_dos) = 0;
    virtual std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern) = 0;

    // For the in-process commands.
    // "" when the drive can be worked on now, else the message that says what is missing.
    virtual std::string ToolsProblem() = 0;
    // Copies a host file onto a DOS file path (date kept; verify reads it back: -1 onto
    // itself, -2 when the copy differs).
    virtual int CopyIn(const std::string& host_file, const std::string& dos_target, bool verify) = 0;
    virtual int MakeDirs(const std::string& dos_dir) = 0;  // with the missing ones above it
    virtual int ChangeDir(const std::string& dos_dir) = 0;
    // Whether the root of the drive can be reached before its label is read or written.
    virtual int RootReady(char letter) = 0;
    virtual int SetLabel(char letter, const std::string& label) = 0;

    // The drive as a whole; letter is the drive's (mapped) letter.
    virtual std::string VolumeLabel(char letter) = 0;
    virtual long long DiskFree(char letter) = 0;          // -1 and reported when it fails
    virtual long long NewDirectoryCost(char letter) = 0;  // bytes a new directory takes
    virtual bool DiskHoldsFiles(char letter) = 0;         // silent
    virtual bool EmptyDisk(char letter) = 0;              // reports when it fails
};

// A plain host directory; also stands for a drive that is not mapped, whose paths do not
// resolve (71). Its file services are in files.cpp, listings in listing.cpp, the commands'
// services in cmd_copy.cpp, cmd_dir.cpp and paths.cpp, the stream in file_stream.cpp.
class HostFolder : public DriveKind {
  public:
    bool FileExists(const std::string& dos_path) override;
    bool DirExists(const std::string& dos_path) override;
    bool IsRegularFile(const std::string& dos_path) override;
    bool ProbeFile(const std::string& dos_path) override;
    long long FileLength(const std::string& dos_path) override;
    FileRef LookUpFile(const std::string& dos_path, bool with_attributes) override;
    bool ReadFile(const std::string& dos_path, std::string& bytes) override;
    bool WriteFile(const std::string& dos_path, const std::string& bytes, bool flush) override;
    bool AppendFile(const std::string& dos_path, const std::string& bytes) override;
    bool DeleteFile(const std::string& dos_path) override;
    bool MakeDir(const std::string& dos_path) override;
    bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) override;
    bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) override;
    bool OpenStream(const std::string& dos_path, FileStream& stream) override;
    int List(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string* dir_dos) override;
    std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern) override;
    std::string ToolsProblem() override;
    int CopyIn(const std::string& host_file, const std::string& dos_target, bool verify) override;
    int MakeDirs(const std::string& dos_dir) override;
    int ChangeDir(const std::string& dos_dir) override;
    int RootReady(char letter) override;
    int SetLabel(char letter, const std::string& label) override;
    std::string VolumeLabel(char letter) override;
    long long DiskFree(char letter) override;
    long long NewDirectoryCost(char letter) override;
    bool DiskHoldsFiles(char letter) override;
    bool EmptyDisk(char letter) override;
};

// Host folders, one per disk, of which one is in the drive: the free space is what the disk's
// capacity leaves, and the disk can be emptied (disk_empty.cpp). Writes are held to the
// capacity by the host file services, which know a disk set's files by their host path.
class DiskSet final : public HostFolder {
  public:
    long long DiskFree(char letter) override;
    bool DiskHoldsFiles(char letter) override;
    bool EmptyDisk(char letter) override;
};

// A FAT file system in an image file of a set ("##" = disk number) or on a floppy device
// (fat_drive.cpp).
class FatDisk final : public DriveKind {
  public:
    bool FileExists(const std::string& dos_path) override;
    bool DirExists(const std::string& dos_path) override;
    bool IsRegularFile(const std::string& dos_path) override;
    bool ProbeFile(const std::string& dos_path) override;
    long long FileLength(const std::string& dos_path) override;
    FileRef LookUpFile(const std::string& dos_path, bool with_attributes) override;
    bool ReadFile(const std::string& dos_path, std::string& bytes) override;
    bool WriteFile(const std::string& dos_path, const std::string& bytes, bool flush) override;
    bool AppendFile(const std::string& dos_path, const std::string& bytes) override;
    bool DeleteFile(const std::string& dos_path) override;
    bool MakeDir(const std::string& dos_path) override;
    bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) override;
    bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) override;
    bool OpenStream(const std::string& dos_path, FileStream& stream) override;
    int List(const std::string& dos_pattern, std::vector<DirEntry>& out, std::string* dir_dos) override;
    std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern) override;
    std::string ToolsProblem() override;
    int CopyIn(const std::string& host_file, const std::string& dos_target, bool verify) override;
    int MakeDirs(const std::string& dos_dir) override;
    int ChangeDir(const std::string& dos_dir) override;
    int RootReady(char letter) override;
    int SetLabel(char letter, const std::string& label) override;
    std::string VolumeLabel(char letter) override;
    long long DiskFree(char letter) override;
    long long NewDirectoryCost(char letter) override;
    bool DiskHoldsFiles(char letter) override;
    bool EmptyDisk(char letter) override;
};

// The drive a letter names, in either case (a character that names no drive, or a drive not
// mapped: a host folder whose paths do not resolve).
DriveKind& DriveAt(char letter);
// The drive a DOS path lies on: its drive letter, else the current drive.
DriveKind& DriveOf(const std::string& dos_path);

}  // namespace dos
