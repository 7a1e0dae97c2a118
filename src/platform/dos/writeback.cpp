// Writeback of a write batch's files on a background thread: each file written in a batch hands
// a duplicate of its descriptor here, and the thread starts the file's writeback
// (sync_file_range, which allocates its blocks) while the next files are made. The batch's end
// then waits for exactly these files (fdatasync of each, by name), not for the whole file
// system, so a run never waits for other programs' unwritten data; every flush's result is kept.
// While the batch goes on, a second thread flushes the latest of every so many files: that
// commits the journal and has the disk write out its cache early, so the flushes at the end
// find less to wait for. Such a flush stands in for no other file's: each is flushed at the end.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/dos/errors.h"
#include "platform/dos/state.h"
#include "platform/dos/testing/faults.h"
#include "platform/dos/unique_fd.h"

namespace dos {
namespace {

// The files' flushes run side by side: those that come while their journal commit is under way
// wait for it together, the others cost a cache flush of the disk each. Each file's own flush
// comes at the end: flushing each file as it comes holds up the making of the next ones.
constexpr std::size_t kFlushLanes = 8;
// A flush ahead comes after this many more files were started since the last one, and only one
// at a time: each costs a journal commit and a cache flush of the disk, and flushes in quick
// succession hold up the making of the next files (a flush of each file as it comes made a run
// of 400 files several times slower).
constexpr std::size_t kFlushAheadEvery = 64;

// Starts the writeback of a written file's data (which allocates its blocks), without waiting.
void StartWriteback(int fd) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

struct Writeback {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::pair<UniqueFd, std::string>> queued;  // written, writeback not started
    std::vector<std::string> started;                     // writeback started, not yet flushed
    bool stop = false;
    int error = 0;  // the first failed flush's DOS error
    std::thread worker;
    std::condition_variable ahead_cv;
    std::size_t ahead_at = 0;  // files started when the last flush ahead began
    bool ahead_stop = false;
    int ahead_fault = 0;  // the next flush ahead fails with this DOS error (tests)
    std::thread ahead;

    void Keep(int err) {
        std::lock_guard<std::mutex> lock(m);
        if (error == 0) error = err;
    }

    // Flushes one file by its name (the descriptor it was written through is closed by now, so
    // that a batch of any size holds few); a file removed since needs no flush. Opened without
    // waiting: a FIFO put in the file's place must not hold the run up (its flush then fails).
    void Flush(const std::string& host) {
        UniqueFd fd(::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (!fd.IsOpen() && errno == EACCES)
            fd.Reset(::open(host.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));  // write-only
        if (!fd.IsOpen()) {
            if (errno != ENOENT) Keep(ErrorFromErrno(errno));
            return;
        }
        while (::fdatasync(fd.Get()) != 0) {
            if (errno == EINTR) continue;
            Keep(ErrorFromErrno(errno));
            break;
        }
    }

    bool AheadDue() const { return started.size() >= ahead_at + kFlushAheadEvery; }

    void FlushAhead() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            ahead_cv.wait(lock, [this] { return ahead_stop || AheadDue(); });
            if (ahead_stop) return;
            ahead_at = started.size();
            const std::string host = started.back();
            if (const int fault = std::exchange(ahead_fault, 0)) {
                if (error == 0) error = fault;
                continue;
            }
            lock.unlock();
            Flush(host);
            lock.lock();
        }
    }

    void Run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !queued.empty(); });
            if (queued.empty()) return;  // stopped, and nothing left
            auto [fd, host] = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            StartWriteback(fd.Get());
            fd.Reset();
            lock.lock();
            started.push_back(std::move(host));
            if (AheadDue()) ahead_cv.notify_one();
        }
    }

    void FlushAll(const std::vector<std::string>& files) {
        const std::size_t lanes = std::min(kFlushLanes, files.size());
        const auto lane = [this, &files, lanes](std::size_t first) {
            for (std::size_t i = first; i < files.size(); i += lanes) Flush(files[i]);
        };
        std::vector<std::thread> others;
        std::size_t next = 1;
        for (; next < lanes; ++next) {
            try {
                others.emplace_back(lane, next);
            } catch (const std::system_error&) {
                break;
            }
        }
        // A lane no thread could be had for is flushed here.
        for (std::size_t first = next; first < lanes; ++first) lane(first);
        if (lanes > 0) lane(0);
        for (std::thread& t : others) t.join();
    }

    // The threads are taken out under the lock: a coding thread still writing ahead of a run
    // that stopped may queue a file meanwhile, and then finds no thread and starts its own.
    int Finish() {
        std::thread run, flush_ahead;
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
            ahead_stop = true;
            run = std::move(worker);
            flush_ahead = std::move(ahead);
        }
        cv.notify_all();
        ahead_cv.notify_all();
        if (run.joinable()) run.join();
        std::deque<std::pair<UniqueFd, std::string>> left;
        std::vector<std::string> files;
        {
            std::lock_guard<std::mutex> lock(m);
            left.swap(queued);  // queued after the thread had ended
        }
        for (auto& [fd, host] : left) StartWriteback(fd.Get());
        {
            std::lock_guard<std::mutex> lock(m);
            for (auto& [fd, host] : left) started.push_back(std::move(host));
            files.swap(started);
            ahead_at = 0;
        }
        // A flush ahead still under way needs no waiting for: the end's own flushes cover it.
        FlushAll(files);
        if (flush_ahead.joinable()) flush_ahead.join();
        std::lock_guard<std::mutex> lock(m);
        stop = false;
        ahead_stop = false;
        return std::exchange(error, 0);
    }

    ~Writeback() { Finish(); }
};

Writeback& W() {
    static Writeback w;
    return w;
}

}  // namespace

void QueueWriteback(int fd, const std::string& host) {
    Writeback& w = W();
    UniqueFd copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    std::lock_guard<std::mutex> lock(w.m);
    if (copy.IsOpen() && !w.worker.joinable()) {
        try {
            w.worker = std::thread([&w] { w.Run(); });
            if (!w.ahead.joinable()) w.ahead = std::thread([&w] { w.FlushAhead(); });
        } catch (const std::system_error&) {
            // Without a thread for them there are no flushes ahead, only those at the end.
        }
    }
    if (!copy.IsOpen() || !w.worker.joinable()) {
        // No descriptor or no thread to be had: the writeback starts here.
        StartWriteback(copy.IsOpen() ? copy.Get() : fd);
        copy.Reset();
        w.started.push_back(host);
        return;
    }
    w.queued.emplace_back(std::move(copy), host);
    w.cv.notify_one();
}

int FinishWriteback() {
    return W().Finish();
}

void InjectFlushAheadFault(int dos_error) {
    Writeback& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    w.ahead_fault = dos_error;
}

bool FlushAheadFaultPending() {
    Writeback& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    return w.ahead_fault != 0;
}

}  // namespace dos
