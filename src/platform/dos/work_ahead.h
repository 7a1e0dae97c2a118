// Work on a run of files done ahead on other cores (converting or filtering many files): the
// run takes the results in order, 0, 1, 2, ..., while worker threads already read and work on
// the next ones. The work must not report errors or touch the screen (ReadFileSilently and
// WritePrepared are made for it); the run does whatever a worker could not.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace dos {

// Workers worth starting here, at most `most`: one core is the run's own.
inline int WorkersFor(unsigned most) {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : static_cast<int>(std::min(cores - 1, most));
}

// Slot: one item's result. Scratch: what each worker keeps from item to item (a read buffer).
template <class Slot, class Scratch = std::string>
class WorkAhead {
  public:
    // work(i, slot, scratch, ahead) fills slot with item i's result; ahead is true on a worker.
    using Work = std::function<void(std::size_t, Slot&, Scratch&, bool)>;

    // At most count items, up to `threads` workers (0: none, Take does the work on the
    // caller's thread), at most `window` results waiting. All items can be worked on at once,
    // or, with offer_all false, only those Offer has handed over since.
    WorkAhead(std::size_t count, int threads, std::size_t window, Work work, bool offer_all = true)
        : count_(count),
          window_(std::max<std::size_t>(window, 1)),
          work_(std::move(work)),
          slots_(threads > 0 ? window_ : 1),
          ready_(count, 0),
          offered_(offer_all ? count : 0) {
        // No more workers than items: a thread costs more than one item's work.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 0)), count);
        // A thread the system refuses leaves fewer workers (none: Take does the work).
        try {
            for (std::size_t t = 0; t < n; ++t) workers_.emplace_back([this] { Run(); });
        } catch (const std::system_error&) {
        }
    }

    ~WorkAhead() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        room_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Items before `count` can be worked on (what they need is in place).
    void Offer(std::size_t count) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            offered_ = std::min(count, count_);
        }
        room_.notify_all();
    }

    // Item i's result, once done; items are taken in order, each after it was offered. Valid
    // until the next Take.
    Slot& Take(std::size_t i) {
        if (workers_.empty()) {
            work_(i, slots_[0], scratch_, false);
            return slots_[0];
        }
        std::unique_lock<std::mutex> lock(mutex_);
        if (taken_ != i) {
            taken_ = i;  // the slots of the items before i are free again
            room_.notify_one();
        }
        done_.wait(lock, [this, i] { return ready_[i] != 0; });
        Slot& slot = slots_[i % window_];
        if (ready_[i] == kFailed) {
            // What a worker found no memory for is done again here, where a failure can be
            // reported.
            lock.unlock();
            work_(i, slot, scratch_, false);
        }
        return slot;
    }

  private:
    void Run() {
        Scratch scratch;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            room_.wait(lock, [this] { return stop_ || (next_ < offered_ && next_ < taken_ + window_); });
            if (stop_) return;
            const std::size_t i = next_++;
            Slot& slot = slots_[i % window_];
            lock.unlock();
            char outcome = kDone;
            try {
                work_(i, slot, scratch, true);
            } catch (const std::bad_alloc&) {
                scratch = Scratch();
                outcome = kFailed;
            }
            lock.lock();
            ready_[i] = outcome;
            done_.notify_one();
        }
    }

    const std::size_t count_;
    const std::size_t window_;
    const Work work_;
    std::vector<Slot> slots_;
    static constexpr char kDone = 1, kFailed = 2;
    std::vector<char> ready_;  // per item: 0, kDone, or kFailed (a worker ran out of memory)
    std::size_t offered_;      // items before this one can be worked on
    std::size_t next_ = 0;     // the next item a worker takes
    std::size_t taken_ = 0;    // the items before this one are done with
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable room_;  // a slot came free, or stop: for the workers
    std::condition_variable done_;  // an item is done: for the run
    std::vector<std::thread> workers_;
    Scratch scratch_;  // the caller's own, without workers
};

}  // namespace dos
