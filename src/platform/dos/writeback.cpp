// Writeback of a write batch's files on a background thread: each file written in a batch hands
// a duplicate of its descriptor here, and the thread starts the file's writeback
// (sync_file_range, which allocates its blocks) while the next files are made. Errors of the
// writeback are ignored: the batch's flush at its end is what puts the files on disk.
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/dos/state.h"

namespace dos {
namespace {

struct Writeback {
    std::mutex m;
    std::condition_variable cv;
    std::deque<int> fds;
    bool stop = false;
    std::thread worker;

    void Run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !fds.empty(); });
            if (fds.empty()) return;  // stopped, and nothing left
            const int fd = fds.front();
            fds.pop_front();
            lock.unlock();
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
            lock.lock();
        }
    }

    void Finish() {
        if (!worker.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
        }
        cv.notify_one();
        worker.join();
        stop = false;
    }

    ~Writeback() { Finish(); }
};

Writeback& W() {
    static Writeback w;
    return w;
}

}  // namespace

void QueueWriteback(int fd) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        return;
    }
    Writeback& w = W();
    {
        std::lock_guard<std::mutex> lock(w.m);
        if (!w.worker.joinable()) {
            try {
                w.worker = std::thread([&w] { w.Run(); });
            } catch (const std::system_error&) {
                // No thread to be had: the writeback starts here instead.
                ::sync_file_range(copy, 0, 0, SYNC_FILE_RANGE_WRITE);
                ::close(copy);
                return;
            }
        }
        w.fds.push_back(copy);
    }
    w.cv.notify_one();
}

void FinishWriteback() {
    W().Finish();
}

}  // namespace dos
