// Writeback of a write batch's files on a background thread: each file written in a batch hands
// a duplicate of its descriptor here, and the thread starts the file's writeback
// (sync_file_range, which allocates its blocks) while the next files are made. The batch's end
// then waits for exactly these files (fdatasync of each, by name), not for the whole file
// system, so a run never waits for other programs' unwritten data; every flush's result is kept.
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
#include "platform/dos/unique_fd.h"

namespace dos {
namespace {

// The files' flushes run side by side: each mostly waits for the disk's cache flush, which the
// block layer merges for flushes that wait together. They all come at the end: a flush during
// the run would commit the journal while the next files are read and made, and hold them up.
constexpr std::size_t kFlushLanes = 8;

struct Writeback {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::pair<UniqueFd, std::string>> queued;  // written, writeback not started
    std::vector<std::string> started;                     // writeback started, not yet flushed
    bool stop = false;
    int error = 0;  // the first failed flush's DOS error
    std::thread worker;

    void Keep(int err) {
        std::lock_guard<std::mutex> lock(m);
        if (error == 0) error = err;
    }

    // Flushes one file by its name (the descriptor it was written through is closed by now, so
    // that a batch of any size holds few); a file removed since needs no flush.
    void Flush(const std::string& host) {
        UniqueFd fd(::open(host.c_str(), O_RDONLY | O_CLOEXEC));
        if (!fd.IsOpen() && errno == EACCES)
            fd.Reset(::open(host.c_str(), O_WRONLY | O_CLOEXEC));  // write-only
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

    void Run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !queued.empty(); });
            if (queued.empty()) return;  // stopped, and nothing left
            auto [fd, host] = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            ::sync_file_range(fd.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
            fd.Reset();
            lock.lock();
            started.push_back(std::move(host));
        }
    }

    void FlushStarted() {
        const std::size_t lanes = std::min(kFlushLanes, started.size());
        const auto lane = [this, lanes](std::size_t first) {
            for (std::size_t i = first; i < started.size(); i += lanes) Flush(started[i]);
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
        started.clear();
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
        FlushStarted();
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

void QueueWriteback(int fd, const std::string& host) {
    Writeback& w = W();
    UniqueFd copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    std::lock_guard<std::mutex> lock(w.m);
    if (copy.IsOpen() && !w.worker.joinable()) {
        try {
            w.worker = std::thread([&w] { w.Run(); });
        } catch (const std::system_error&) {
        }
    }
    if (!copy.IsOpen() || !w.worker.joinable()) {
        // No descriptor or no thread to be had: the writeback starts here.
        ::sync_file_range(copy.IsOpen() ? copy.Get() : fd, 0, 0, SYNC_FILE_RANGE_WRITE);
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

}  // namespace dos
