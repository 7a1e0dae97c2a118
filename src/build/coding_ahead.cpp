#include "build/coding_ahead.h"

#include <algorithm>

#include "build/convert.h"

namespace catbuild {

CodingAhead::CodingAhead(std::vector<CodingJob> jobs, bool scrambled, int threads, std::size_t window)
    : jobs_(std::move(jobs)),
      scrambled_(scrambled),
      window_(std::max<std::size_t>(window, 1)),
      slots_(threads > 0 ? window_ : 1),
      ready_(jobs_.size(), 0) {
    // No more workers than files: a thread costs more than coding one file.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 0)), jobs_.size());
    for (std::size_t t = 0; t < n; ++t) workers_.emplace_back([this] { Work(); });
}

CodingAhead::~CodingAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    room_.notify_all();
    for (std::thread& t : workers_) t.join();
}

int CodingAhead::Workers() {
    const unsigned cores = std::thread::hardware_concurrency();
    // Beyond four the files' creation in one directory is what waits, not the coding.
    return cores <= 1 ? 0 : static_cast<int>(std::min(cores - 1, 4u));
}

void CodingAhead::Code(std::size_t i, std::string& text, CodedFile& out, bool write) const {
    out.written = false;
    out.read_error = dos::ReadFileSilently(jobs_[i].source, text);
    if (out.read_error != 0) return;
    out.source_length = static_cast<long long>(text.size());
    out.records = CatalogFromText(text, scrambled_, out.bytes);
    out.written = write && dos::WritePrepared(jobs_[i].target, out.bytes);
}

void CodingAhead::Work() {
    std::string text;  // each worker reads into its own buffer, kept from file to file
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        room_.wait(lock, [this] { return stop_ || (next_ < jobs_.size() && next_ < taken_ + window_); });
        if (stop_) return;
        const std::size_t i = next_++;
        CodedFile& slot = slots_[i % window_];
        lock.unlock();
        Code(i, text, slot, true);
        lock.lock();
        ready_[i] = 1;
        coded_.notify_one();
    }
}

CodedFile& CodingAhead::Take(std::size_t i) {
    if (workers_.empty()) {
        Code(i, text_, slots_[0], false);
        return slots_[0];
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (taken_ != i) {
        taken_ = i;  // one more slot free
        room_.notify_one();
    }
    coded_.wait(lock, [this, i] { return ready_[i] != 0; });
    return slots_[i % window_];
}

}  // namespace catbuild
