// Reading, coding and writing description files ahead of the conversion run, on worker
// threads: the run takes the files in its own order, while the next ones are read, coded and
// written. Nothing here reports an error or touches the screen: a file whose silent read failed
// is read again by the run, a catalog file not written is written by the run, which then show
// their errors.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/work_ahead.h"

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

    // File i, once coded; files must be taken in order 0, 1, 2, ... The result stays valid until
    // the next Take.
    CodedFile& Take(std::size_t i) { return work_.Take(i); }

    // Workers worth starting on this machine: beyond four the files' creation in one directory
    // is what waits, not the coding.
    static int Workers() { return dos::WorkersFor(4); }

  private:
    void Code(std::size_t i, CodedFile& out, std::string& text, bool ahead) const;

    const std::vector<CodingJob> jobs_;
    const bool scrambled_;
    dos::WorkAhead<CodedFile> work_;  // last: its workers use the members above
};

}  // namespace catbuild
