// DOS services on the host: DOS paths and drives, files and attributes, the DOS commands the
// programs run, child processes, printer ports and the system queries. Everything speaks DOS
// paths ("C:\HOME\V\CAT\RIGON.DAT") and DOS error numbers (53 file not found, 61 disk full,
// 71 drive not ready, ...).
//
// Failure convention: an operation that fails hands its DOS error number to the error sink
// (the frame installs its error trap there) and then returns false / -1 / an empty result, so
// the caller goes on with its next statement. Queries documented as "silent" never report.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"

namespace dos {

// ---- Errors --------------------------------------------------------------------------------
using ErrorSink = void (*)(int dos_error);
void SetErrorSink(ErrorSink sink);   // nullptr: errors are only remembered
void Report(int dos_error);          // hands an error to the sink
inline void Report(DosError e) {
    Report(Number(e));
}
int LastError();                     // number of the last reported error, 0 if none
int ErrorFromErrno(int host_errno);  // ENOENT 53, ENOTDIR 76, EEXIST 58, ENOSPC 61, EACCES 75,
                                     // EROFS 70, EIO 57, ...
// Only regular files are read as data: a FIFO, a device or a link to one is refused with this
// error (bad file mode), reported with the file's name.
inline constexpr int kNotAFile = 54;
// While the sink handles an error about a named file: its DOS path ("" otherwise).
std::string ErrorFile();

// ---- Program, drives and paths ---------------------------------------------------------------
// Called once from main with argv[0]: the program directory is the directory of the program
// file as invoked (searched on PATH when it has no slash), symbolic links not resolved.
// Reads DEVICES.INI in that directory.
void Init(const char* argv0);
void Reset();  // forget drive mappings, current drive, fault injection (tests)

std::string ProgramDir();    // "C:\HOME\V\CAT\" (with final backslash)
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

// DOS path -> host path. Components are looked up case-insensitively; a component that does
// not exist keeps the spelling of the DOS path (so a created file gets the name as the program
// spells it). Relative DOS paths are relative to the current drive and directory.
// Returns "" and reports (71 unmapped drive, 76 missing directory) on failure when report.
std::string HostPath(const std::string& dos_path, bool report = true);
std::string DosPathFromHost(const std::string& host_path);  // silent

// Tests and DEVICES.INI: map a drive to a host directory, or a disk set (## = disk number).
void MapDrive(char letter, const std::string& host_dir);
void MapDiskSet(char letter, const std::string& host_pattern, long long capacity_bytes);
void SetDiskInDrive(char letter, int disk_number);  // which disk of a set is in the drive
bool IsDiskSet(char letter);
// A FAT disk through mtools: a set of image files ("##" = disk number; a missing one is created
// with size_kb, 360/720/1200/1440) or, with size_kb 0, a floppy device.
void MapFatDrive(char letter, const std::string& image_or_device, int size_kb);

// ---- Files ---------------------------------------------------------------------------------
bool FileExists(const std::string& dos_path);  // silent
bool DirExists(const std::string& dos_path);   // silent
// A regular file (symbolic links followed): not a directory, FIFO or device, which opening or
// writing could wait on for ever. Silent.
bool IsRegularFile(const std::string& dos_path);
// Opening for input, as BASIC's OPEN ... FOR INPUT: reports 53/76/71 when it fails.
bool ProbeFile(const std::string& dos_path);
long long FileLength(const std::string& dos_path);               // -1 and reports when missing
bool ReadFile(const std::string& dos_path, std::string& bytes);  // whole file, binary
// Replaces the file as a whole: the new content goes to a file beside it, which replaces the
// old one only when it is complete, so a failed write leaves the old file as it was.
bool WriteFile(const std::string& dos_path, const std::string& bytes);
// A write failing part-way leaves the file as it was (AppendFile and WriteAt too).
bool AppendFile(const std::string& dos_path, const std::string& bytes);
bool CreateEmpty(const std::string& dos_path);
bool DeleteFile(const std::string& dos_path);                     // reports 53 when missing
bool RenameFile(const std::string& from, const std::string& to);  // 58 when target exists
bool MakeDir(const std::string& dos_path);
// Reads count bytes from 1-based position pos; fewer at the end of the file.
bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes);
// Writes bytes over the file from 1-based position pos; the file's length unchanged otherwise.
bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes);

// Line-by-line text reading (CR LF, LF or lone CR end a line; a last line without line end is
// returned too, as BASIC's LINE INPUT does). Reads the whole file at open.
struct TextReader {
    std::string data;
    std::size_t pos = 0;
    bool open = false;
    bool Eof() const { return !open || pos >= data.size(); }
};
bool OpenText(const std::string& dos_path, TextReader& r);
bool ReadLine(TextReader& r, std::string& line);  // false at end (and reports 62 past the end)

// File attributes (DOS bits: 1 read-only, 2 hidden, 4 system, 32 archive). Archive counts as set
// when the file is new or changed since its attributes were last written.
bool GetAttributes(const std::string& dos_path, int& attributes);
bool SetAttributes(const std::string& dos_path, int attributes);
// A batch of writes (converting many files): until EndWriteBatch, WriteFile replaces files
// without flushing each one to disk, and SetAttributes keeps its records in memory. The end
// flushes the files written in the batch and their directories (nothing else) and then stores
// the records, so a changed attribute is never on disk before the file it was changed for.
// When a flush fails, its error is reported and no record of the batch is stored: the files
// keep the attributes they had (a converted file stays archive-set for the next run).
void BeginWriteBatch();
void EndWriteBatch();

// A file looked up once for several steps (converting many files): the path is resolved and the
// file examined once, and the steps below work on what was found, reporting as the path forms do.
struct FileRef {
    std::string dos_path;
    std::string host;     // "" when the path does not resolve or is on a FAT drive
    bool exists = false;  // a file, not a directory
    long long length = 0;
    int attributes = 0;  // as GetAttributes, when asked for
    long long mtime_sec = 0, mtime_nsec = 0;
    unsigned mode = 0;
};
FileRef LookUpFile(const std::string& dos_path, bool with_attributes = false);  // silent
bool ReadFile(const FileRef& file, std::string& bytes);
// The same read without reporting, safe on any thread: 0, or the DOS error number; -1 for a
// file on a FAT drive, which only ReadFile reads.
int ReadFileSilently(const FileRef& file, std::string& bytes);
// Reads the file from its start in pieces of at most `piece` bytes, each handed to take until
// take returns false or the file ends; buffer holds the piece and is kept for the next call.
// Silent and safe on any thread as ReadFileSilently (-1 for a file on a FAT drive). length, when
// given, gets the file's length at the open.
// The readers of description files, which use only part of a long file or scan it once, read
// a file longer than kReadWhole in pieces of kReadPiece; memory stays the same for any file.
inline constexpr std::size_t kReadWhole = std::size_t{1} << 20;
inline constexpr std::size_t kReadPiece = std::size_t{256} << 10;
int ReadFileInPieces(const FileRef& file, std::size_t piece, std::string& buffer,
                     const std::function<bool(std::string_view)>& take, long long* length = nullptr);
bool WriteFile(const FileRef& file, const std::string& bytes);
// A whole-file write prepared on the program's thread and carried out on another (converting
// many files). PrepareWrite checks the target as WriteFile does, silently; WritePrepared writes
// it from any thread, silently; CompleteWrite, back on the program's thread, takes note of the
// written file. A write not ready (a FAT drive, a disk set, write faults being injected, a
// failed check) or failed has written nothing: WriteFile then writes and reports as usual.
struct PreparedWrite {
    std::string host, dir;
    bool exists = false;  // an old file is replaced: the new one goes beside it and over it
    unsigned mode = 0;    // the old file's permission bits
    bool flush = true, batch = false;
    bool ready = false;
};
PreparedWrite PrepareWrite(const FileRef& file);
bool WritePrepared(const PreparedWrite& plan, const std::string& bytes);
void CompleteWrite(const PreparedWrite& plan);
// Records the attributes for the file as it was when looked up: a change made to it since then
// still counts as archive-set.
bool SetAttributes(const FileRef& file, int attributes);

// Directory entries of a DOS pattern (wildcards * and ?), 8.3 names only, in name order.
struct DirEntry {
    std::string name;  // upper-case 8.3, e.g. "DISK0001.TXT"
    long long size = 0;
    bool is_dir = false;
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0;
};
std::vector<DirEntry> ListDir(const std::string& dos_pattern);  // silent
// Files that a DOS pattern would take but that no listing can name: host names that are no 8.3
// names ("NINECHARS.TXT", "A.B.TXT", a name with a blank) and match the pattern with "*" taken
// across dots, and names that differ from a listed one only in case. Hidden host names (leading
// dot) and directories are left out. In host name order; silent, empty on a FAT drive.
struct UnlistedFile {
    std::string name;       // the host name in CP437
    std::string listed_as;  // the listed name it differs from only in case; "" when it is no 8.3 name
};
std::vector<UnlistedFile> UnlistedFiles(const std::string& dos_pattern);

// ---- Commands ------------------------------------------------------------------------------
// Runs a command line through the command processor: DIR, COPY, XCOPY, LABEL, DEL, REN, TYPE,
// CD, MD are done in-process (with "> file", ">> file" and ">NUL"); anything else runs as a
// child process with DOS path arguments translated to host paths. The exit status is not
// checked by the programs; it is returned for tests. An in-process command whose "> file"
// cannot be written reports that error and returns -1.
int RunCommand(const std::string& command_line);
// The DOS error number an in-process command last met (XCOPY: the one it stopped on), 0 when
// none; tells why a command whose status was not 0 failed.
int LastCommandError();
// A path as one word of a command line, in double quotes: a program directory on the host may
// hold blanks, quotes, ">", "<", "|", "&" or ";". A quote in the path is doubled, which the
// command line reads back as one, so no character of the path can end the quoting.
std::string Quoted(const std::string& dos_path);
// Child process with the terminal handed over (the caller suspends the console); an empty
// command starts an interactive shell ($SHELL, else /bin/sh).
int RunChild(const std::string& command_line);
// Replaces the process by the command; returns only when that failed (error reported).
void ExecProgram(const std::string& command_line);
// Opens the user's editor for "EDIT": EDIT on the PATH, else $VISUAL, $EDITOR, editor, vi.
std::string EditorCommand(const std::string& configured);

// Volume label of a drive (empty when none).
std::string VolumeLabel(char drive);

// ---- Printers ------------------------------------------------------------------------------
// LPT1:-LPT3: from DEVICES.INI ("LPTn: = /path/file" or "LPTn: = |command"); LPT1: defaults
// to "|lp" when lp exists. Errors: 27 out of paper, 68 not present, 24 time-out, 57 I/O.
bool PrinterOpen(int port);
// What a printer port does with what it was given: all of it taken (or, for PrinterFinish, the
// command ended), still busy, or failed with the error reported.
enum class PortState { kDone, kBusy, kFailed };
// Sends bytes from position done on, waiting at most wait_ms for the port to take them; done
// grows by what the port took, also when the write fails, so that a retry sends only the rest.
// A port that takes nothing for the printer time-out (30 s) fails with 24.
PortState PrinterSend(const std::string& bytes, std::size_t& done, int wait_ms);
// Closes the port and waits at most wait_ms for its command to end, kBusy while it runs; a
// command that does not end within the printer time-out fails with 24.
PortState PrinterFinish(int wait_ms);
// All of bytes, waiting as long as the port takes them; reports the error number when it fails.
bool PrinterWrite(const std::string& bytes);
// Closes the port; its command gets the printer time-out to end and is then ended.
void PrinterClose();
// Closes the port at once; a command still running is ended (printing stopped or failed).
void PrinterCancel();
// Tests and DEVICES.INI: "/path/file" or "|command" for LPTn: ("" = not present).
void MapPrinter(int port, const std::string& value);

// ---- System --------------------------------------------------------------------------------
int CountryCode();  // from LC_ALL, LC_MESSAGES, LANG: the territory's dialling prefix
int CountryFromLocale(const std::string& locale);  // "de_AT.UTF-8" -> 43; no territory -> 1
int BiosVideoMode(bool mono);                      // the byte at 0040:0049: 7 monochrome, 3 colour text
int BiosVideoMode();                               // for the kit's terminal (kit::IsMono)
int DosVersion();                                  // 622
int MemoryKB();                                    // 640
int PrinterCount();
int SerialCount();
std::string DayName();  // English day name of today

// ---- Fault injection (tests) ---------------------------------------------------------------
// The next write through WriteFile/AppendFile/WriteAt/PrinterWrite fails with dos_error after after_bytes
// bytes were written (0 = at once). count such writes fail.
void InjectWriteFault(int dos_error, long long after_bytes = 0, int count = 1);
// The same for the next count writes to the file of that name ("RIGON.DAT"); other writes go through.
void InjectWriteFaultOn(const std::string& file_name, int dos_error, long long after_bytes = 0,
                        int count = 1);
// The printer time-out in milliseconds (30000 after Reset), shorter for tests.
void SetPrinterTimeout(int milliseconds);
// The flush at the end of the next write batch fails with dos_error.
void InjectFlushFault(int dos_error);

}  // namespace dos
