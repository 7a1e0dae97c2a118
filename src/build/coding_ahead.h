// Reading, coding and writing description files ahead of the conversion run, on worker
// threads: the run takes the files in its own order, while the next ones are read, coded and
// written. Nothing here reports an error or touches the screen: a file whose silent read failed
// is read again by the run, a catalog file not written is written by the run, which then show
// their errors.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos.h"

namespace catbuild {

// One file to convert: the description file and the write of its catalog file.
struct CodingJob {
    dos::FileRef source;
    dos::PreparedWrite target;
};

// One file as read, coded and written.
struct CodedFile {
    int read_error = 0;  // 0, the DOS error of the silent read, or -1 (read it on this thread)
    long records = 0;
    long long source_length = 0;
    std::string bytes;     // the catalog file
    bool written = false;  // the catalog file was written (CompleteWrite is the run's)
};

class CodingAhead {
  public:
    // Codes files in their order with up to `threads` workers (0: none, Take codes on the
    // caller's thread and leaves the writing to it), keeping at most `window` files waiting.
    CodingAhead(std::vector<CodingJob> jobs, bool scrambled, int threads, std::size_t window = 16);
    ~CodingAhead();
    CodingAhead(const CodingAhead&) = delete;
    CodingAhead& operator=(const CodingAhead&) = delete;

    // File i, once coded; files must be taken in order 0, 1, 2, ... The result stays valid until
    // the next Take.
    CodedFile& Take(std::size_t i);

    // Workers worth starting on this machine: one core is the run's own.
    static int Workers();

  private:
    void Work();
    void Code(std::size_t i, std::string& text, CodedFile& out, bool write) const;

    const std::vector<CodingJob> jobs_;
    const bool scrambled_;
    const std::size_t window_;
    std::vector<CodedFile> slots_;
    std::vector<char> ready_;  // per file
    std::size_t next_ = 0;     // the next file a worker takes
    std::size_t taken_ = 0;    // files before this one are done with; their slots are free
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable room_;   // a slot came free, or stop: for the workers
    std::condition_variable coded_;  // a file is ready: for the run
    std::vector<std::thread> workers_;
    std::string text_;  // the caller's own read buffer when there are no workers
};

}  // namespace catbuild
