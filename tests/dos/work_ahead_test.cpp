// Work done ahead on worker threads: an item a worker found no memory for is done again on the
// run's own thread instead of ending the process.
#include "platform/dos/work_ahead.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

TEST(WorkAhead, ItemAWorkerHadNoMemoryForIsDoneOnTheRunsThread) {
    constexpr std::size_t kItems = 6;
    dos::WorkAhead<std::string> ahead(kItems, 2, 4,
                                      [](std::size_t i, std::string& out, std::string&, bool on_worker) {
                                          if (on_worker && i % 2 == 1) throw std::bad_alloc();
                                          out = (on_worker ? "worker " : "run ") + std::to_string(i);
                                      });
    for (std::size_t i = 0; i < kItems; ++i) {
        const std::string want = (i % 2 == 1 ? "run " : "worker ") + std::to_string(i);
        EXPECT_EQ(ahead.Take(i), want);
    }
}

}  // namespace
