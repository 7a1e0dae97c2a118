// Process-wide state of the DOS stand-ins (drives, current directories, printers, fault
// injection, error sink) and the helpers that the stand-ins share. Internal to platform/dos.
#pragma once

#include <sys/stat.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/devices_ini.h"
#include "platform/dos/errors.h"
#include "platform/dos/unique_fd.h"

namespace dos {

struct Drive {
    bool mapped = false;
    std::string root;              // host directory of a plain drive, without trailing slash ("" = "/")
    std::string pattern;           // disk set: host directory with "##" for the disk number
    long long capacity = 0;        // disk set: bytes per disk
    int disk = 1;                  // disk set: the disk in the drive
    std::string cwd;               // current directory of the drive, DOS form without leading "\"
    FatKind fat = FatKind::kNone;  // FAT disk through mtools (fat_drive.cpp)
    std::string fat_path;          // image file ("##" = disk number) or device
    int fat_kb = 0;                // image size when a missing image is made
};

struct WriteFault {
    int error = 0;
    long long after_bytes = 0;
    int count = 0;
    std::string name;  // upper-case file name the fault is kept for; "" any write
};

struct DosState {
    ErrorSink sink = nullptr;
    int last_error = 0;
    int quiet = 0;  // > 0 while an in-process command runs: errors are its own output
    int quiet_error = 0;
    std::string program_dir_host;  // with trailing '/'
    std::array<Drive, 26> drives;
    char current = 'C';
    std::array<std::string, 4> printers;  // index 1-3: "|command" or host file; "" = not present
    int serial_count = 0;
    WriteFault fault;
    int flush_fault = 0;   // the next write batch's flush fails with this DOS error (tests)
    UniqueFd printer_fd;   // open printer port
    int printer_pid = -1;  // its command, when the port is a pipe
    // DOS path of the file the error being reported is about (ErrorFile).
    std::string error_file;
    // DOS path of the file a public file service is working on (NamedFile): a failure reported
    // meanwhile names it, so the error box can say which file failed.
    std::string file_in_hand;
    int printer_timeout_ms = 30000;
    long long printer_idle_since = 0;  // steady-clock ms of the port's last progress
};

DosState& State();

// ---- Shared helpers (paths.cpp) ---------------------------------------------------------------
// The drive a letter names, in either case; nullptr for a character that names no drive.
Drive* DriveNamed(char letter);
// The drive letter (upper case) a DOS path starts with ("A:..."), else the current drive.
char DriveLetterOf(const std::string& dos_path);
// Host directory of a drive now (the disk in the drive for a disk set); "" when not mapped.
std::string DriveRoot(char letter);
// What a path lookup saw of the last component, when it looked at it and found no symbolic
// link there: its stat, which so need not be taken again.
struct LastSeen {
    bool known = false;
    struct stat sb {};
};
// Resolves a DOS path; returns 0 and the host path, or the DOS error number. A missing last
// component keeps its spelling; a missing directory on the way gives 76 unless make_dirs is
// set, in which case the rest keeps its spelling too. seen, when given, is filled in.
int Resolve(const std::string& dos_path, std::string& host, bool make_dirs = false, LastSeen* seen = nullptr);
// Host directory holding the host path, and the last component.
std::string HostDirName(const std::string& host);
std::string HostBaseName(const std::string& host);
// The host path of name in the host directory dir ("/" too).
std::string HostJoin(const std::string& dir, const std::string& name);
// Drive letter whose files the host path belongs to, or 0.
char DriveOfHost(const std::string& host);
// DOS 8.3 form of a host file name ("disk0001.txt" -> "DISK0001.TXT"), "" when not 8.3 or when
// it holds a byte that DOS refuses in a name (formats::kStoredName).
std::string ShortName(const std::string& host_name);
// A host file name in CP437 as it is spelled (UTF-8 converted; raw bytes when it is not UTF-8).
std::string DosNameSpelling(const std::string& host_name);
// Splits a DOS pattern into its directory part (with trailing "\" or drive) and name part.
void SplitDosPath(const std::string& dos_path, std::string& dir, std::string& name);
// The same for a listing: a directory alone stands for all its entries ("*.*"), as does a
// pattern without a name part.
void SplitListPattern(const std::string& dos_pattern, std::string& dir, std::string& name);
bool WildMatch(const std::string& pattern, const std::string& short_name);
bool HasWildcards(const std::string& s);
// A command word that is a DOS path: it holds a backslash or starts with a drive ("A:").
bool LooksLikeDosPath(const std::string& word);
// CD: changes the current directory of the drive named in dos_dir (or the current drive).
int ChangeDir(const std::string& dos_dir);
bool FindOnPath(const std::string& name, std::string& found);
// Path lookups are cached: every creation, removal or rename of a host file or directory done
// here is reported with NoteHostChange (the path that changed); after a child process, which may
// have changed anything, ForgetHostPaths drops the cache.
void NoteHostChange(const std::string& host_path);
void ForgetHostPaths();

// ---- Files (files.cpp) -------------------------------------------------------------------------
// Host-level helpers returning the DOS error number (0 = success) without reporting.
// Opens a regular file (or, with directories, a directory) for reading without waiting: a FIFO,
// a device or a link to one gives kNotAFile. length, when given, gets the length it found.
int OpenRegular(const std::string& host, UniqueFd& fd, bool directories, long long* length = nullptr);
int HostRead(const std::string& host, std::string& bytes);
// Reads count bytes into `into` (at offset, or from the file's position when offset < 0), fewer
// only at the end of the file: the number read; err gets 0 or the DOS error number.
std::size_t ReadUpTo(int fd, char* into, std::size_t count, long long offset, int& err);
// flush false: the new file replaces the old one completely, but neither is flushed to disk.
int HostWriteAtomic(const std::string& host, const std::string& bytes, bool flush = true);
// The output of a command line's "> file": replaced as a whole, not flushed (as a command
// processor's redirection never flushes).
bool WriteCommandOutput(const std::string& dos_path, const std::string& bytes);
// While a write batch is open, HostWriteAtomic leaves the flush to its end: the directory of
// each file written so is noted here.
bool InWriteBatch();
void NoteBatchWrite(const std::string& host_dir);
// Starts the writeback of a file written in a batch on a background thread (the descriptor
// stays the caller's; host: the name the file has once the write is complete); FinishWriteback
// flushes every queued file to the disk and returns the DOS error of the first flush that
// failed, or 0.
void QueueWriteback(int fd, const std::string& host);
int FinishWriteback();
// Small bookkeeping files (attributes, label): beside and over, without faults or capacity.
int HostWritePlain(const std::string& host, const std::string& bytes);
// Writes a whole new file and flushes its bytes (its name is the caller's to flush).
int HostWriteFlushed(const std::string& host, const std::string& bytes);
// MKDIR of a DOS path on the host: 0, or the DOS error number (75 when the name exists).
int HostMakeDir(const std::string& dos_path);
// Bytes used by the files below a host directory (disk-set free space).
long long HostUsed(const std::string& host_dir);
// Takes one injected fault for a write of n bytes: returns the error and sets allowed to the
// bytes that may go through first, or returns 0.
// With host_path, a fault kept for a named file is taken only by a write to that file.
int TakeWriteFault(long long n, long long& allowed, const std::string& host_path = "");

// ---- Attribute bookkeeping (attributes.cpp) ----------------------------------------------------
inline constexpr const char* kAttrFile = ".dosattr";
inline constexpr const char* kLabelFile = ".doslabel";
// Attributes of the file host with the stat sb (records of its directory read when needed).
int AttributesOf(const std::string& host, const struct stat& sb);
void ForgetAttributes(const std::string& host);
void MoveAttributes(const std::string& from_host, const std::string& to_host);

// Reports through the sink unless an in-process command runs.
void Fail(int dos_error);
inline void Fail(DosError e) {
    Fail(Number(e));
}

// ---- Temporary files (temp_files.cpp) ----------------------------------------------------------
// The mkstemp template of a temporary file beside the host file: ".NAME.tag-XXXXXX".
std::string TempTemplate(const std::string& host);
// Makes a temporary file beside host and notes it: the descriptor and its name, or -1 (errno).
int MakeTempFile(const std::string& host, std::string& temp_host);
void NoteTempHost(const std::string& host);
// The name of the file a temporary file of this program stands in for ("TALLIMAX.TXT" for
// ".TALLIMAX.TXT.tallimax-k3Xa9Q"); any other name as it is.
std::string NameBehindTemp(const std::string& name);
void DropTempHost(const std::string& host);

// Marks the file a public file service works on for the failures it reports (the outermost
// service keeps its file when one calls another).
class NamedFile {
  public:
    explicit NamedFile(const std::string& dos_path) : owner_(State().file_in_hand.empty()) {
        if (owner_) State().file_in_hand = dos_path;
    }
    ~NamedFile() {
        if (owner_) State().file_in_hand.clear();
    }
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;

  private:
    bool owner_;
};

}  // namespace dos
