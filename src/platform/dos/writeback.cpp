// Writeback of a write batch's files on a background thread: each file written in a batch hands
// a duplicate of its descriptor here, and the thread starts the file's writeback
// (sync_file_range, which allocates its blocks) while the next files are made. The batch's end
// then waits for exactly these files (fdatasync of each), not for the whole file system, so a
// run never waits for other programs' unwritten data; every flush's result is kept.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/dos/state.h"

namespace dos {
namespace {

// Files whose writeback has started and that wait for their flush. The flushes are made
// together, at the end or when this many are held (which bounds the descriptors): the first
// one's journal commit then takes the others' metadata along, where a flush after each file
// would commit once per file.
constexpr std::size_t kHeldFiles = 256;
constexpr std::size_t kFlushLanes = 8;

struct Writeback {
    std::mutex m;
    std::condition_variable cv;
    std::deque<int> fds;   // written, writeback not started
    std::vector<int> held;  // writeback started, not yet flushed (the worker's own)
    bool stop = false;
    int error = 0;  // the first failed flush's DOS error
    std::thread worker;

    void Keep(int err) {
        std::lock_guard<std::mutex> lock(m);
        if (error == 0) error = err;
    }

    // Flushes and closes one file; its error is kept.
    void Flush(int fd) {
        int err = 0;
        while (::fdatasync(fd) != 0) {
            if (errno == EINTR) continue;
            err = ErrorFromErrno(errno);
            break;
        }
        if (::close(fd) != 0 && err == 0 && errno != EINTR) err = ErrorFromErrno(errno);
        if (err) Keep(err);
    }

    void Run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !fds.empty(); });
            if (fds.empty()) break;  // stopped, and nothing left
            const int fd = fds.front();
            fds.pop_front();
            lock.unlock();
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            held.push_back(fd);
            if (held.size() >= kHeldFiles) FlushHeld();
            lock.lock();
        }
        lock.unlock();
        FlushHeld();
    }

    // The held files' flushes run side by side: each mostly waits for the disk's cache flush,
    // which the block layer merges for flushes that wait together.
    void FlushHeld() {
        const std::size_t lanes = std::min<std::size_t>(kFlushLanes, held.size());
        std::vector<std::thread> others;
        const auto lane = [this, lanes](std::size_t first) {
            for (std::size_t i = first; i < held.size(); i += lanes) Flush(held[i]);
        };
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
        held.clear();
    }

    int Finish() {
        if (worker.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m);
                stop = true;
            }
            cv.notify_one();
            worker.join();
            stop = false;
        }
        std::lock_guard<std::mutex> lock(m);
        const int err = error;
        error = 0;
        return err;
    }

    ~Writeback() { Finish(); }
};

Writeback& W() {
    static Writeback w;
    return w;
}

}  // namespace

void QueueWriteback(int fd) {
    Writeback& w = W();
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        // No descriptor to keep: this file is flushed now.
        if (::fdatasync(fd) != 0) w.Keep(ErrorFromErrno(errno));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(w.m);
        if (!w.worker.joinable()) {
            try {
                w.worker = std::thread([&w] { w.Run(); });
            } catch (const std::system_error&) {
                // No thread to be had: the file is flushed here instead.
                if (::fdatasync(copy) != 0 && w.error == 0) w.error = ErrorFromErrno(errno);
                ::close(copy);
                return;
            }
        }
        w.fds.push_back(copy);
    }
    w.cv.notify_one();
}

int FinishWriteback() {
    return W().Finish();
}

}  // namespace dos
