// Reading, coding and writing description files ahead of the conversion run, on worker
// threads: the run takes the files in its own order, while the next ones are read, coded and
// written. Nothing here reports an error or touches the screen: a file whose silent read failed
// is read again by the run, a catalog file not written is written by the run, which then show
// their errors.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dos/file_ref.h"
#include "platform/dos/work_ahead.h"

namespace catalog {

// One file to convert: the description file and the write of its catalog file.
struct CodingJob {
    dos::FileRef source;
    dos::PreparedWrite target;
};

// One file as read, coded and written.
struct CodedFile {
    int read_error = 0;  // 0, the DOS error of the silent read or coding (7: out of memory), or -1
                         // (read it on this thread)
    long records = 0;
    long long source_length = 0, target_length = 0;
    bool written = false;  // the catalog file was written (CompleteWrite is the run's)
    std::string bytes;     // the catalog file when it was not written
};

class CodingAhead {
  public:
    // Up to `most` files, coded in their order with up to `threads` workers (0: none, Take
    // codes on the caller's thread and leaves the writing to it), at most `window` ahead of the
    // file taken last.
    CodingAhead(std::size_t most, bool scrambled, int threads, std::size_t window = 128);

    // The next file to convert; the workers start on it at once.
    void Add(CodingJob job);

    // File i (in the order added), once coded; files must be taken in order 0, 1, 2, ... The
    // result stays valid until the next Take.
    CodedFile& Take(std::size_t i) { return work_.Take(i); }
    // File i as added.
    const CodingJob& Job(std::size_t i) const { return jobs_[i]; }

    // Workers worth starting on this machine: beyond four the files' creation in one directory
    // is what waits, not the coding.
    static int Workers() { return dos::WorkersFor(4); }

  private:
    // What a worker keeps from file to file.
    struct Buffers {
        std::string text, bytes, piece;
    };
    void Code(std::size_t i, CodedFile& out, Buffers& buffers, bool ahead) const;
    void CodeFile(std::size_t i, CodedFile& out, Buffers& buffers, bool ahead) const;

    const bool scrambled_;
    std::vector<CodingJob> jobs_;  // sized once: a worker reads a job while the next is added
    std::size_t added_ = 0;
    dos::WorkAhead<CodedFile, Buffers> work_;  // last: its workers use the members above
};

}  // namespace catalog
