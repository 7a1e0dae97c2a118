// DOS file attributes on the host. Read-only is the owner's missing write bit; the archive bit
// is derived: a file counts as archive-set while it is new or changed (modification time or
// size) since its attributes were last written. What that needs is kept per directory in the
// hidden file .dosattr (not an 8.3 name, so no listing shows it).
#include "platform/dos/attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/dos/errors.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/state.h"
#include "platform/dos/unique_fd.h"
#include "platform/dos/write_batch.h"

namespace dos {
namespace {

struct Record {
    long long sec = 0, nsec = 0, size = 0;
    bool archive = false;
};
using Records = std::map<std::string, Record>;

std::string AttrPath(const std::string& dir) {
    return HostJoin(dir, kAttrFile);
}

// Lines "sec nsec size archive name"; the name runs to the end of the line.
Records Load(const std::string& dir) {
    Records r;
    std::string bytes;
    if (HostRead(AttrPath(dir), bytes) != 0) return r;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        Record rec;
        int archive = 0, used = 0;
        if (std::sscanf(line.c_str(), "%lld %lld %lld %d %n", &rec.sec, &rec.nsec, &rec.size, &archive,
                        &used) < 4 ||
            used <= 0 || static_cast<std::size_t>(used) >= line.size())
            continue;
        rec.archive = archive != 0;
        r[line.substr(static_cast<std::size_t>(used))] = rec;
    }
    return r;
}

// The lines of the records of the files that still exist.
std::string RecordLines(const std::string& dir, const Records& r) {
    std::string out;
    for (const auto& [name, rec] : r) {
        struct stat sb;
        if (name.find('\n') != std::string::npos || ::lstat(HostJoin(dir, name).c_str(), &sb) != 0) continue;
        char head[96];
        std::snprintf(head, sizeof head, "%lld %lld %lld %d ", rec.sec, rec.nsec, rec.size,
                      rec.archive ? 1 : 0);
        out += head + name + "\n";
    }
    return out;
}

// Writes the records beside and then over the old file.
int Save(const std::string& dir, const Records& r) {
    const std::string out = RecordLines(dir, r);
    std::string path = AttrPath(dir);
    if (out.empty()) {
        if (::unlink(path.c_str()) == 0) NoteHostChange(path);
        return 0;
    }
    return HostWritePlain(path, out);
}

// An open write batch: the records of the directories touched so far (loaded once), which of
// them changed, and the directories of the files written without their own flush.
struct Batch {
    int depth = 0;
    std::map<std::string, Records> records;
    std::set<std::string> changed;
    std::set<std::string> written_dirs;
};
Batch g_batch;

// The records of a directory: the batch's copy while one is open, else read into local.
Records& RecordsOf(const std::string& dir, Records& local) {
    if (g_batch.depth == 0) return local = Load(dir);
    auto it = g_batch.records.find(dir);
    if (it == g_batch.records.end()) it = g_batch.records.emplace(dir, Load(dir)).first;
    return it->second;
}

// Stores changed records: at once, or at the end of the open batch.
int Store(const std::string& dir, const Records& r) {
    if (g_batch.depth == 0) return Save(dir, r);
    g_batch.changed.insert(dir);
    return 0;
}

Record FromStat(const struct stat& sb) {
    Record r;
    r.sec = sb.st_mtim.tv_sec;
    r.nsec = sb.st_mtim.tv_nsec;
    r.size = sb.st_size;
    return r;
}

}  // namespace

namespace {

// The host path of a DOS path and its status; a failure goes to the error sink.
bool ResolveAndStat(const std::string& dos_path, std::string& host, struct stat& sb) {
    if (int err = Resolve(dos_path, host)) {
        Fail(err);
        return false;
    }
    if (::stat(host.c_str(), &sb) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    return true;
}

}  // namespace

bool GetAttributes(const std::string& dos_path, int& attributes) {
    attributes = 0;
    std::string host;
    struct stat sb;
    if (!ResolveAndStat(dos_path, host, sb)) return false;
    attributes = AttributesOf(host, sb);
    return true;
}

int AttributesOf(const std::string& host, const struct stat& sb) {
    int attributes = 0;
    if (!(sb.st_mode & S_IWUSR)) attributes |= 1;
    if (S_ISDIR(sb.st_mode)) return attributes | 16;
    Records local;
    const Records& r = RecordsOf(HostDirName(host), local);
    auto it = r.find(HostBaseName(host));
    Record now = FromStat(sb);
    if (it == r.end() || it->second.archive || it->second.sec != now.sec || it->second.nsec != now.nsec ||
        it->second.size != now.size)
        attributes |= 32;
    return attributes;
}

bool SetAttributes(const FileRef& file, int attributes) {
    // A change of the read-only bit needs the file's mode now: the path form does it.
    const bool read_only = (file.mode & S_IWUSR) == 0;
    if (file.host.empty() || !file.exists || read_only != ((attributes & 1) != 0))
        return SetAttributes(file.dos_path, attributes);
    const std::string dir = HostDirName(file.host);
    Records local;
    Records& r = RecordsOf(dir, local);
    Record rec;
    rec.sec = file.mtime_sec;
    rec.nsec = file.mtime_nsec;
    rec.size = file.length;
    rec.archive = (attributes & 32) != 0;
    r[HostBaseName(file.host)] = rec;
    if (int err = Store(dir, r)) {
        Fail(err);
        return false;
    }
    return true;
}

bool SetAttributes(const std::string& dos_path, int attributes) {
    std::string host;
    struct stat sb;
    if (!ResolveAndStat(dos_path, host, sb)) return false;
    mode_t mode = sb.st_mode & 07777;
    mode = (attributes & 1) ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
    if (mode != (sb.st_mode & 07777) && ::chmod(host.c_str(), mode) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    if (S_ISDIR(sb.st_mode)) return true;
    // A changed mode leaves the time and size alone; the new stat only checks the file is there.
    if (mode != (sb.st_mode & 07777) && ::stat(host.c_str(), &sb) != 0) {
        Fail(ErrorFromErrno(errno));
        return false;
    }
    std::string dir = HostDirName(host);
    Records local;
    Records& r = RecordsOf(dir, local);
    Record rec = FromStat(sb);
    rec.archive = (attributes & 32) != 0;
    r[HostBaseName(host)] = rec;
    if (int err = Store(dir, r)) {
        Fail(err);
        return false;
    }
    return true;
}

void ForgetAttributes(const std::string& host) {
    std::string dir = HostDirName(host);
    Records local;
    Records& r = RecordsOf(dir, local);
    if (r.erase(HostBaseName(host))) Store(dir, r);
}

void MoveAttributes(const std::string& from_host, const std::string& to_host) {
    std::string fd = HostDirName(from_host);
    Records local_from;
    Records& r = RecordsOf(fd, local_from);
    auto it = r.find(HostBaseName(from_host));
    if (it == r.end()) return;
    Record rec = it->second;
    r.erase(it);
    Store(fd, r);
    std::string td = HostDirName(to_host);
    Records local_to;
    Records& t = RecordsOf(td, local_to);
    t[HostBaseName(to_host)] = rec;
    Store(td, t);
}

bool InWriteBatch() {
    return g_batch.depth > 0;
}

void NoteBatchWrite(const std::string& host_dir) {
    g_batch.written_dirs.insert(host_dir);
}

void BeginWriteBatch() {
    ++g_batch.depth;
}

namespace {

// Flushes a directory, so that the names made, replaced or renamed in it are on the disk.
int FlushDirectory(const std::string& dir) {
    const UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) return ErrorFromErrno(errno);
    int err = 0;
    while (::fsync(fd.Get()) != 0) {
        if (errno == EINTR) continue;
        // A file system that cannot flush a directory (EINVAL) keeps its names all the same.
        if (errno != EINVAL) err = ErrorFromErrno(errno);
        break;
    }
    return err;
}

}  // namespace

void EndWriteBatch() {
    if (g_batch.depth == 0 || --g_batch.depth > 0) return;
    Batch done = std::move(g_batch);
    g_batch = Batch{};
    // Every file written in the batch is flushed (their writeback began as each was written),
    // then the new records go beside the old ones, flushed too, then the directories that got
    // new names; only after all that do the new records replace the old. So a record never
    // names a file state the disk does not hold. Only the batch's own files are flushed: a
    // run does not wait for other programs' unwritten data on the same file system.
    int err = FinishWriteback();
    if (int fault = State().flush_fault) {
        State().flush_fault = 0;
        if (!err) err = fault;
    }
    std::vector<std::pair<std::string, std::string>> staged;  // new records file, records file
    for (const std::string& dir : done.changed) {
        if (err) break;
        const std::string out = RecordLines(dir, done.records[dir]);
        const std::string path = AttrPath(dir);
        if (out.empty()) {
            if (::unlink(path.c_str()) == 0) NoteHostChange(path);
            continue;
        }
        const std::string fresh = path + ".new";
        if (int e = HostWriteFlushed(fresh, out)) {
            Fail(e);
            continue;
        }
        staged.emplace_back(fresh, path);
        done.written_dirs.insert(dir);
    }
    for (const std::string& dir : done.written_dirs) {
        if (err) break;
        err = FlushDirectory(dir);
    }
    if (err) {
        // Not on the disk for sure: the records stay as they were, and the files with them.
        Fail(err);
        for (const auto& [fresh, path] : staged) ::unlink(fresh.c_str());
        return;
    }
    for (const auto& [fresh, path] : staged) {
        if (::rename(fresh.c_str(), path.c_str()) != 0) {
            Fail(ErrorFromErrno(errno));
            ::unlink(fresh.c_str());
            continue;
        }
        NoteHostChange(path);
    }
}

}  // namespace dos
