// Files on DOS paths: probing, reading, atomic replacement, appending, positioned reads and
// writes, delete, rename, directories and the line reader for text files. Writes honour the
// read-only attribute, the capacity of a disk set and the injected write faults of tests.
#include "platform/dos/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "formats/line_end.h"
#include "platform/dos/attributes.h"
#include "platform/dos/drive_kind.h"
#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/fat_drive.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/state.h"
#include "platform/dos/testing/faults.h"
#include "platform/dos/text_reader.h"
#include "platform/dos/unique_fd.h"

namespace dos {

int OpenRegular(const std::string& host, UniqueFd& fd, bool directories, long long* length) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int opened = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) return ErrorFromErrno(errno);
    fd.Reset(opened);
    struct stat sb {};
    int err = ::fstat(fd.Get(), &sb) != 0 ? ErrorFromErrno(errno) : 0;
    if (!err && S_ISDIR(sb.st_mode) && !directories) err = Number(DosError::PathFileAccessError);
    // A FIFO, a device or a socket is no data: it may never end (/dev/zero) or never come.
    if (!err && !S_ISDIR(sb.st_mode) && !S_ISREG(sb.st_mode)) err = kNotAFile;
    if (!err && ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
        err = ErrorFromErrno(errno);
    if (err) fd.Reset();
    if (!err && length) *length = sb.st_size;
    return err;
}

std::string ErrorFile() {
    return State().error_file;
}

namespace {

bool StatPath(const std::string& p, struct stat& sb) {
    return ::stat(p.c_str(), &sb) == 0;
}

// Writes all bytes, or fails with a DOS error after as many bytes as an injected fault allows.
int WriteAll(int fd, const std::string& bytes, const std::string& host, off_t offset = -1,
             bool faults = true) {
    long long allowed = 0;
    int fault = faults ? TakeWriteFault(static_cast<long long>(bytes.size()), allowed, host) : 0;
    std::size_t limit = fault ? static_cast<std::size_t>(allowed) : bytes.size();
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = offset < 0
                        ? ::write(fd, bytes.data() + done, limit - done)
                        : ::pwrite(fd, bytes.data() + done, limit - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return ErrorFromErrno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return fault;
}

// A file without the owner's write bit carries the read-only attribute: DOS refuses to change it.
int CheckWritable(const std::string& host, struct stat& sb, bool& exists) {
    exists = StatPath(host, sb);
    if (!exists) return 0;
    if (S_ISDIR(sb.st_mode)) return Number(DosError::PathFileAccessError);
    if (!(sb.st_mode & S_IWUSR)) return Number(DosError::PathFileAccessError);
    return 0;
}

// On a disk set the disk holds no more than its capacity.
int CheckCapacity(const std::string& host, long long old_size, long long new_size) {
    char l = DriveOfHost(host);
    if (!l || !IsDiskSet(l)) return 0;
    const Drive& d = State().drives[l - 'A'];
    long long used = HostUsed(DriveRoot(l));
    if (used - old_size + new_size > d.capacity) return Number(DosError::DiskFull);
    return 0;
}

// The file a symbolic link points to, or host itself. lsb/lstat_ok: what lstat said of host.
std::string RealTarget(const std::string& host, struct stat& lsb, bool& lstat_ok) {
    lstat_ok = ::lstat(host.c_str(), &lsb) == 0;
    if (lstat_ok && S_ISLNK(lsb.st_mode)) {
        char buf[PATH_MAX];
        if (::realpath(host.c_str(), buf)) return buf;
    }
    return host;
}

std::string RealTarget(const std::string& host) {
    struct stat lsb;
    bool ok = false;
    return RealTarget(host, lsb, ok);
}

// After a file in dir was written: its directory entry goes to the disk now, or with the
// batch's flush at its end, or (flush false) whenever the system writes it.
int FinishWrite(const std::string& dir, bool flush, bool batch) {
    if (batch) {
        NoteBatchWrite(dir);
        return 0;
    }
    if (!flush) return 0;
    const UniqueFd dfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dfd.IsOpen()) ::fsync(dfd.Get());
    return 0;
}

// Resolves a DOS path and stats the host file it names (silent); false when either fails.
bool StatDosPath(const std::string& dos_path, std::string& host, struct stat& sb) {
    LastSeen seen;
    if (Resolve(dos_path, host, false, &seen) != 0) return false;
    if (seen.known) {
        sb = seen.sb;
        return true;
    }
    return StatPath(host, sb);
}

int ResolveOrFail(const std::string& dos_path, std::string& host) {
    if (int err = Resolve(dos_path, host)) {
        Fail(err);
        return err;
    }
    return 0;
}

// Resolves a DOS path and opens the file for reading: the descriptor, or none after the error
// went to the error sink (the callers hold a NamedFile, which names the file in the report).
UniqueFd OpenForReading(const std::string& dos_path, std::string& host) {
    UniqueFd fd;
    if (ResolveOrFail(dos_path, host)) return fd;
    if (int err = OpenRegular(host, fd, true)) Fail(err);
    return fd;
}

}  // namespace

namespace {

// An injected write fault is waiting for a write to this file.
bool FaultPending(const std::string& host_path) {
    const WriteFault& f = State().fault;
    if (f.count <= 0 || f.error == 0) return false;
    if (f.name.empty()) return true;
    // A temporary file of this program stands for the file it is written for.
    std::string base = NameBehindTemp(host_path.substr(host_path.find_last_of('/') + 1));
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return base == f.name;
}

}  // namespace

int TakeWriteFault(long long n, long long& allowed, const std::string& host_path) {
    WriteFault& f = State().fault;
    if (!FaultPending(host_path)) return 0;
    --f.count;
    allowed = std::min(n, std::max(0LL, f.after_bytes));
    return f.error;
}

void InjectWriteFault(int dos_error, long long after_bytes, int count) {
    State().fault = WriteFault{dos_error, after_bytes, count, ""};
}

void InjectWriteFaultOn(const std::string& file_name, int dos_error, long long after_bytes, int count) {
    std::string name = file_name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    State().fault = WriteFault{dos_error, after_bytes, count, name};
}

void InjectFlushFault(int dos_error) {
    State().flush_fault = dos_error;
}

long long HostUsed(const std::string& dir) {
    long long sum = 0;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == ".." || n == kAttrFile || n == kLabelFile) continue;
        std::string p = dir + "/" + n;
        struct stat sb;
        if (::lstat(p.c_str(), &sb) != 0) continue;
        if (S_ISDIR(sb.st_mode))
            sum += HostUsed(p);
        else if (S_ISREG(sb.st_mode))
            sum += sb.st_size;
    }
    ::closedir(d);
    return sum;
}

std::size_t ReadUpTo(int fd, char* into, std::size_t count, long long offset, int& err) {
    err = 0;
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = offset < 0
                              ? ::read(fd, into + done, count - done)
                              : ::pread(fd, into + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            err = ErrorFromErrno(errno);
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

int HostRead(const std::string& host, std::string& bytes) {
    UniqueFd fd;
    long long length = 0;
    if (int err = OpenRegular(host, fd, false, &length)) {
        bytes.clear();
        return err;
    }
    // Read straight into the string, sized from the file's length (it may still grow or
    // shrink while being read). The old content is not cleared first: a string passed again
    // for the next file is overwritten, not filled with zeros before.
    // A file too large for the memory there is fails as DOS's "out of memory" (7).
    std::size_t done = 0;
    try {
        bytes.resize(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
        for (;;) {
            if (done == bytes.size()) bytes.resize(bytes.size() * 2 + 65536);
            ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int err = ErrorFromErrno(errno);
                bytes.clear();
                return err;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(bytes);
        return ErrorFromErrno(ENOMEM);
    }
    bytes.resize(done);
    return 0;
}

namespace {

// Checks the target of a whole-file write and fills in the plan: the real file behind a
// symbolic link, whether an old file is replaced, how the write is flushed.
int PlanWrite(const std::string& host_in, long long size, bool flush, PreparedWrite& plan) {
    struct stat sb;
    bool exists = false;
    plan.host = RealTarget(host_in, sb, exists);
    if (exists && S_ISLNK(sb.st_mode)) {
        if (int err = CheckWritable(plan.host, sb, exists)) return err;
    } else if (exists && (S_ISDIR(sb.st_mode) || !(sb.st_mode & S_IWUSR))) {
        return Number(DosError::PathFileAccessError);  // as CheckWritable: a directory, or read-only
    }
    if (int err = CheckCapacity(plan.host, exists ? sb.st_size : 0, size)) return err;
    plan.dir = HostDirName(plan.host);
    plan.exists = exists;
    plan.mode = exists ? (sb.st_mode & 07777) : 0;
    plan.flush = flush;
    plan.batch = InWriteBatch();
    return 0;
}

// A file that already holds exactly these bytes keeps them: only its time is renewed, as a
// rewrite renews it (so its archive attribute shows the write). A write that changes nothing
// (the settings saved at every start) so needs no new file, no flush and no rename.
bool KeptUnchanged(const std::string& host, const std::string& bytes) {
    UniqueFd fd;
    if (OpenRegular(host, fd, false) != 0) return false;
    struct stat sb;
    bool same = ::fstat(fd.Get(), &sb) == 0 && S_ISREG(sb.st_mode) &&
                static_cast<std::size_t>(sb.st_size) == bytes.size();
    char buffer[65536];
    for (std::size_t done = 0; same && done < bytes.size();) {
        const ssize_t n = ::read(fd.Get(), buffer, std::min(sizeof buffer, bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        same = n > 0 && std::memcmp(buffer, bytes.data() + done, static_cast<std::size_t>(n)) == 0;
        if (same) done += static_cast<std::size_t>(n);
    }
    return same && ::futimens(fd.Get(), nullptr) == 0;
}

// Writes the bytes into a file just made and closes it; owner (when given) sets its owner and
// group, mode (>= 0) its permission bits (after the owner, whose change clears set-id bits).
// Outside a batch it is flushed now (when the plan asks for it); in a batch its bytes go to the
// disk at once, on the writeback thread, while the next files are made, so that the batch's one
// flush at its end finds little left to write.
int FillAndClose(UniqueFd fd, const PreparedWrite& plan, const std::string& bytes, bool faults, int mode,
                 const struct stat* owner = nullptr) {
    int err = WriteAll(fd.Get(), bytes, plan.host, -1, faults);
    struct stat made;
    if (!err && owner && ::fstat(fd.Get(), &made) == 0 &&
        (made.st_uid != owner->st_uid || made.st_gid != owner->st_gid) &&
        ::fchown(fd.Get(), owner->st_uid, owner->st_gid) != 0)
        err = ErrorFromErrno(errno);
    if (!err && mode >= 0 && ::fchmod(fd.Get(), static_cast<mode_t>(mode)) != 0) err = ErrorFromErrno(errno);
    if (!err && plan.flush && !plan.batch && ::fsync(fd.Get()) != 0) err = ErrorFromErrno(errno);
    if (!err && plan.batch && !bytes.empty()) QueueWriteback(fd.Get(), plan.host);
    if (!fd.Close() && !err) err = ErrorFromErrno(errno);
    return err;
}

// The write itself: only system calls, so it may run on any thread when faults is false (the
// injected write faults are process state of the program's thread).
// kept: set when the file already held the bytes. keep_owner: the file beside the old one gets
// the old one's owner and group too, or is not put in its place.
int CarryOutWrite(PreparedWrite plan, const std::string& bytes, bool faults, bool* kept = nullptr,
                  bool keep_owner = false) {
    const std::string& host = plan.host;
    // An injected fault must meet a real write.
    if (plan.exists && !(faults && FaultPending(host)) && KeptUnchanged(host, bytes)) {
        if (kept) *kept = true;
        return 0;
    }
    if (!plan.exists) {
        // No old file to keep: the new one is written in place, and removed again when the
        // write fails, so no part of it stays behind. A name that appeared meanwhile (EEXIST)
        // takes the way through a file beside it.
        UniqueFd fd(::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.IsOpen()) {
            const int err = FillAndClose(std::move(fd), plan, bytes, faults, -1);
            if (err) ::unlink(host.c_str());
            return err;
        }
        if (errno != EEXIST) return ErrorFromErrno(errno);
        struct stat sb;
        if (::lstat(host.c_str(), &sb) != 0) return ErrorFromErrno(errno);
        if (S_ISDIR(sb.st_mode) || !(sb.st_mode & S_IWUSR)) return Number(DosError::PathFileAccessError);
        plan.exists = true;
        plan.mode = sb.st_mode & 07777;
    }
    struct stat old;
    if (keep_owner && ::stat(host.c_str(), &old) != 0) return ErrorFromErrno(errno);
    std::string name;
    UniqueFd fd(MakeTempFile(host, name));
    if (!fd.IsOpen()) return ErrorFromErrno(errno);
    int err = FillAndClose(std::move(fd), plan, bytes, faults, static_cast<int>(plan.mode),
                           keep_owner ? &old : nullptr);
    if (!err && ::rename(name.c_str(), host.c_str()) != 0) err = ErrorFromErrno(errno);
    if (err) ::unlink(name.c_str());
    DropTempHost(name);
    return err;
}

}  // namespace

namespace {

int WriteWhole(const std::string& host_in, const std::string& bytes, bool flush, bool keep_owner) {
    PreparedWrite plan;
    if (int err = PlanWrite(host_in, static_cast<long long>(bytes.size()), flush, plan)) return err;
    bool kept = false;
    const int err = CarryOutWrite(plan, bytes, true, &kept, keep_owner);
    NoteHostChange(plan.host);
    if (err || kept) return err;  // a kept file's directory did not change
    return FinishWrite(plan.dir, plan.flush, plan.batch);
}

// A running program's file cannot be opened for writing (ETXTBSY): the patched copy of the
// whole file goes beside it and is renamed over it, with its mode and owner, and a symbolic
// link is followed to the file it names. The running program keeps the old file.
int PatchBeside(const std::string& host, long long pos, const std::string& bytes) {
    const std::string real = RealTarget(host);
    std::string content;
    if (int err = HostRead(real, content)) return err;
    const auto at = static_cast<std::size_t>(pos - 1);
    if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
    content.replace(at, bytes.size(), bytes);
    return WriteWhole(real, content, true, true);
}

}  // namespace

int HostWriteAtomic(const std::string& host_in, const std::string& bytes, bool flush) {
    return WriteWhole(host_in, bytes, flush, false);
}

PreparedWrite PrepareWrite(const FileRef& file) {
    PreparedWrite plan;
    // Injected faults and the capacity of a disk set need the program's thread at the time of
    // the write itself, and a FAT drive is written through its tools.
    const char drive = file.host.empty() ? 0 : DriveOfHost(file.host);
    if (file.host.empty() || (drive && IsDiskSet(drive)) || State().fault.count > 0) return plan;
    plan.ready = PlanWrite(file.host, 0, true, plan) == 0;
    return plan;
}

bool WritePrepared(const PreparedWrite& plan, const std::string& bytes) {
    return plan.ready && CarryOutWrite(plan, bytes, false) == 0;
}

void CompleteWrite(const PreparedWrite& plan) {
    NoteHostChange(plan.host);
    FinishWrite(plan.dir, plan.flush, plan.batch);
}

int HostWritePlain(const std::string& host, const std::string& bytes) {
    std::string tmp;
    UniqueFd fd(MakeTempFile(host, tmp));
    if (!fd.IsOpen()) return ErrorFromErrno(errno);
    bool ok = ::write(fd.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd.Get()) == 0;
    int e = errno;
    fd.Reset();
    if (ok && ::rename(tmp.c_str(), host.c_str()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) ::unlink(tmp.c_str());
    DropTempHost(tmp);
    if (!ok) return ErrorFromErrno(e);
    NoteHostChange(host);
    return 0;
}

int HostWriteFlushed(const std::string& host, const std::string& bytes) {
    UniqueFd fd(::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) return ErrorFromErrno(errno);
    const ssize_t n = ::write(fd.Get(), bytes.data(), bytes.size());
    bool ok = n == static_cast<ssize_t>(bytes.size());
    int e = n < 0 ? errno : ENOSPC;  // a short write: the disk is full
    if (ok && ::fdatasync(fd.Get()) != 0) {
        ok = false;
        e = errno;
    }
    if (!fd.Close() && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(host.c_str());
        return ErrorFromErrno(e);
    }
    return 0;
}

bool FileExists(const std::string& dos_path) {
    return DriveOf(dos_path).FileExists(dos_path);
}

bool HostFolder::FileExists(const std::string& dos_path) {
    std::string host;
    struct stat sb;
    return StatDosPath(dos_path, host, sb) && !S_ISDIR(sb.st_mode);
}

bool DirExists(const std::string& dos_path) {
    return DriveOf(dos_path).DirExists(dos_path);
}

bool HostFolder::DirExists(const std::string& dos_path) {
    std::string host;
    struct stat sb;
    return StatDosPath(dos_path, host, sb) && S_ISDIR(sb.st_mode);
}

bool IsRegularFile(const std::string& dos_path) {
    return DriveOf(dos_path).IsRegularFile(dos_path);
}

bool HostFolder::IsRegularFile(const std::string& dos_path) {
    std::string host;
    struct stat sb;
    return StatDosPath(dos_path, host, sb) && S_ISREG(sb.st_mode);
}

bool ProbeFile(const std::string& dos_path) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).ProbeFile(dos_path);
}

bool HostFolder::ProbeFile(const std::string& dos_path) {
    std::string host;
    UniqueFd fd = OpenForReading(dos_path, host);
    if (!fd.IsOpen()) return false;
    struct stat sb;
    const bool dir = ::fstat(fd.Get(), &sb) == 0 && S_ISDIR(sb.st_mode);
    fd.Reset();
    if (dir) {
        Fail(DosError::PathFileAccessError);
        return false;
    }
    return true;
}

long long FileLength(const std::string& dos_path) {
    return DriveOf(dos_path).FileLength(dos_path);
}

long long HostFolder::FileLength(const std::string& dos_path) {
    std::string host;
    if (ResolveOrFail(dos_path, host)) return -1;
    struct stat sb;
    if (!StatPath(host, sb)) {
        Fail(ErrorFromErrno(errno));
        return -1;
    }
    if (S_ISDIR(sb.st_mode)) {
        Fail(DosError::PathFileAccessError);
        return -1;
    }
    if (!S_ISREG(sb.st_mode)) {
        ReportReadError(dos_path, kNotAFile);
        return -1;
    }
    return sb.st_size;
}

namespace {

// Hands a host operation's DOS error number to the error sink; true when there was none.
bool Succeeded(int err) {
    if (err) Fail(err);
    return err == 0;
}

// The same for a read of the named file; a file that is no data is named in the report.
bool ReadSucceeded(const std::string& dos_path, int err) {
    if (err) ReportReadError(dos_path, err);
    return err == 0;
}

}  // namespace

bool ReadFile(const std::string& dos_path, std::string& bytes) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).ReadFile(dos_path, bytes);
}

bool HostFolder::ReadFile(const std::string& dos_path, std::string& bytes) {
    std::string host;
    if (ResolveOrFail(dos_path, host)) {
        bytes.clear();
        return false;
    }
    return ReadSucceeded(dos_path, HostRead(host, bytes));
}

bool WriteFile(const std::string& dos_path, const std::string& bytes) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).WriteFile(dos_path, bytes, true);
}

bool HostFolder::WriteFile(const std::string& dos_path, const std::string& bytes, bool flush) {
    std::string host;
    if (ResolveOrFail(dos_path, host)) return false;
    return Succeeded(HostWriteAtomic(host, bytes, flush));
}

FileRef LookUpFile(const std::string& dos_path, bool with_attributes) {
    return DriveOf(dos_path).LookUpFile(dos_path, with_attributes);
}

FileRef HostFolder::LookUpFile(const std::string& dos_path, bool with_attributes) {
    FileRef f;
    f.dos_path = dos_path;
    struct stat sb;
    if (!StatDosPath(dos_path, f.host, sb) || S_ISDIR(sb.st_mode)) return f;  // host "": unresolved
    f.exists = true;
    f.length = sb.st_size;
    f.mtime_sec = sb.st_mtim.tv_sec;
    f.mtime_nsec = sb.st_mtim.tv_nsec;
    f.mode = static_cast<unsigned>(sb.st_mode);
    if (with_attributes) f.attributes = AttributesOf(f.host, sb);
    return f;
}

bool ReadFile(const FileRef& file, std::string& bytes) {
    if (file.host.empty()) return ReadFile(file.dos_path, bytes);
    return ReadSucceeded(file.dos_path, HostRead(file.host, bytes));
}

int ReadFileSilently(const FileRef& file, std::string& bytes) {
    return file.host.empty() ? -1 : HostRead(file.host, bytes);
}

int ReadFileInPieces(const FileRef& file, std::size_t piece, std::string& buffer,
                     const std::function<bool(std::string_view)>& take, long long* length) {
    if (file.host.empty()) return -1;
    // A FIFO or a device is refused as ReadFileSilently refuses it: it may never end (/dev/zero).
    UniqueFd fd;
    if (int err = OpenRegular(file.host, fd, false, length)) return err;
    if (buffer.size() < piece) buffer.resize(piece);
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer.data(), piece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ErrorFromErrno(errno);
        if (n == 0 || !take(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    return 0;
}

bool WriteFile(const FileRef& file, const std::string& bytes) {
    if (file.host.empty()) return WriteFile(file.dos_path, bytes);
    return Succeeded(HostWriteAtomic(file.host, bytes));
}

bool WriteCommandOutput(const std::string& dos_path, const std::string& bytes) {
    return DriveOf(dos_path).WriteFile(dos_path, bytes, false);
}

bool AppendFile(const std::string& dos_path, const std::string& bytes) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).AppendFile(dos_path, bytes);
}

bool HostFolder::AppendFile(const std::string& dos_path, const std::string& bytes) {
    std::string host;
    if (ResolveOrFail(dos_path, host)) return false;
    host = RealTarget(host);
    struct stat sb;
    bool exists = false;
    int err = CheckWritable(host, sb, exists);
    if (!err) err = CheckCapacity(host, 0, static_cast<long long>(bytes.size()));
    if (err) {
        Fail(err);
        return false;
    }
    UniqueFd fd(::open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    if (!exists) NoteHostChange(host);
    err = WriteAll(fd.Get(), bytes, host);
    if (err) {  // a write failing part-way leaves the file as it was before
        int kept = ::ftruncate(fd.Get(), exists ? sb.st_size : 0);
        (void)kept;
    }
    if (!fd.Close() && !err) err = ErrorFromErrno(errno);
    if (err) {
        Fail(err);
        return false;
    }
    return true;
}

bool CreateEmpty(const std::string& dos_path) {
    return WriteFile(dos_path, "");
}

bool DeleteFile(const std::string& dos_path) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).DeleteFile(dos_path);
}

bool HostFolder::DeleteFile(const std::string& dos_path) {
    std::string host;
    if (ResolveOrFail(dos_path, host)) return false;
    struct stat sb;
    if (::lstat(host.c_str(), &sb) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    if (S_ISDIR(sb.st_mode) || (S_ISREG(sb.st_mode) && !(sb.st_mode & S_IWUSR))) {
        Fail(DosError::PathFileAccessError);
        return false;
    }
    if (::unlink(host.c_str()) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    NoteHostChange(host);
    ForgetAttributes(host);
    return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::string hf, ht;
    if (ResolveOrFail(from, hf) || ResolveOrFail(to, ht)) return false;
    struct stat sb;
    if (::lstat(hf.c_str(), &sb) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    struct stat tb;
    if (::lstat(ht.c_str(), &tb) == 0 && !(tb.st_dev == sb.st_dev && tb.st_ino == sb.st_ino)) {
        Fail(DosError::FileAlreadyExists);
        return false;
    }
    if (::rename(hf.c_str(), ht.c_str()) != 0) {
        if (errno != EXDEV || S_ISDIR(sb.st_mode)) {
            Fail(ErrorFromErrno(errno));
            return false;
        }
        // Another host file system: copy, then remove the original.
        std::string bytes;
        int err = HostRead(hf, bytes);
        if (!err) err = HostWriteAtomic(ht, bytes);
        if (!err && ::unlink(hf.c_str()) != 0) err = ErrorFromErrno(errno);
        if (err) {
            Fail(err);
            return false;
        }
    }
    NoteHostChange(hf);
    NoteHostChange(ht);
    MoveAttributes(hf, ht);
    return true;
}

int HostMakeDir(const std::string& dos_path) {
    std::string host;
    if (int err = Resolve(dos_path, host)) return err;
    if (::mkdir(host.c_str(), 0777) != 0)
        return errno == EEXIST ? Number(DosError::PathFileAccessError) : ErrorFromErrno(errno);
    NoteHostChange(host);
    return 0;
}

bool MakeDir(const std::string& dos_path) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).MakeDir(dos_path);
}

bool HostFolder::MakeDir(const std::string& dos_path) {
    return Succeeded(HostMakeDir(dos_path));
}

bool ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).ReadAt(dos_path, pos, count, bytes);
}

bool HostFolder::ReadAt(const std::string& dos_path, long long pos, long long count, std::string& bytes) {
    bytes.clear();
    if (pos < 1 || count < 0) {
        Fail(DosError::BadRecordNumber);
        return false;
    }
    std::string host;
    UniqueFd fd = OpenForReading(dos_path, host);
    if (!fd.IsOpen()) return false;
    bytes.resize(static_cast<std::size_t>(count));
    int err = 0;
    bytes.resize(ReadUpTo(fd.Get(), bytes.data(), bytes.size(), pos - 1, err));
    if (err) {
        fd.Reset();
        bytes.clear();
        Fail(err);
        return false;
    }
    return true;
}

bool WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) {
    const NamedFile named(dos_path);
    return DriveOf(dos_path).WriteAt(dos_path, pos, bytes);
}

bool HostFolder::WriteAt(const std::string& dos_path, long long pos, const std::string& bytes) {
    if (pos < 1) {
        Fail(DosError::BadRecordNumber);
        return false;
    }
    std::string host;
    if (ResolveOrFail(dos_path, host)) return false;
    struct stat sb;
    bool exists = false;
    int err = CheckWritable(host, sb, exists);
    if (!err && !exists) err = Number(DosError::FileNotFound);
    if (!err) {
        long long end = pos - 1 + static_cast<long long>(bytes.size());
        if (end > sb.st_size) err = CheckCapacity(host, sb.st_size, end);
    }
    if (err) {
        Fail(err);
        return false;
    }
    UniqueFd fd(::open(host.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.IsOpen() && errno == ETXTBSY) {
        err = PatchBeside(host, pos, bytes);
        if (err) Fail(err);
        return err == 0;
    }
    if (!fd.IsOpen()) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    // The bytes written over are kept, so that a write failing part-way can put them back.
    std::string old(bytes.size(), '\0');
    ssize_t had = ::pread(fd.Get(), old.data(), old.size(), static_cast<off_t>(pos - 1));
    old.resize(had > 0 ? static_cast<std::size_t>(had) : 0);
    err = WriteAll(fd.Get(), bytes, host, static_cast<off_t>(pos - 1));
    if (err) {
        WriteAll(fd.Get(), old, "", static_cast<off_t>(pos - 1));
        int kept = ::ftruncate(fd.Get(), sb.st_size);  // a tail past the old end goes again
        (void)kept;
    }
    if (!err && ::fsync(fd.Get()) != 0) err = ErrorFromErrno(errno);
    if (!fd.Close() && !err) err = ErrorFromErrno(errno);
    if (err) {
        Fail(err);
        return false;
    }
    return true;
}

bool OpenText(const std::string& dos_path, TextReader& r) {
    r = TextReader{};
    if (!ReadFile(dos_path, r.data)) return false;
    // Sequential input ends at the DOS end-of-file mark.
    std::size_t eof = r.data.find('\x1a');
    if (eof != std::string::npos) r.data.resize(eof);
    r.open = true;
    return true;
}

bool ReadLine(TextReader& r, std::string& line) {
    line.clear();
    if (r.Eof()) {
        Fail(DosError::InputPastEnd);
        return false;
    }
    const std::size_t rest = r.data.size() - r.pos;
    const std::size_t len = formats::LineEnd(std::string_view(r.data).substr(r.pos));
    std::size_t end = len == rest ? std::string::npos : r.pos + len;
    if (end == std::string::npos) {
        line = r.data.substr(r.pos);
        r.pos = r.data.size();
        return true;
    }
    line = r.data.substr(r.pos, end - r.pos);
    r.pos = end + 1;
    if (r.data[end] == '\r' && r.pos < r.data.size() && r.data[r.pos] == '\n') ++r.pos;
    return true;
}

}  // namespace dos
