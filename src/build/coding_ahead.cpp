/*
 * Turns each job's source text into catalog bytes through Code, whose ahead flag decides whether
 * the result is also written there.
 */
#include "build/coding_ahead.h"

#include "build/convert.h"

namespace catbuild {

// work_ is sized from jobs_ because the parameter has already been moved from.
CodingAhead::CodingAhead(std::vector<CodingJob> jobs, bool scrambled, int threads, std::size_t window)
    : jobs_(std::move(jobs)),
      scrambled_(scrambled),
      work_(jobs_.size(), threads, window,
            [this](std::size_t i, CodedFile& out, std::string& text, bool ahead) {
                Code(i, out, text, ahead);
            }) {}

void CodingAhead::Code(std::size_t i, CodedFile& out, std::string& text, bool ahead) const {
    out.written = false;
    out.read_error = dos::ReadFileSilently(jobs_[i].source, text);
    // After a failed read, records, source_length and bytes are not set, so check read_error
    // first.
    if (out.read_error != 0) return;
    out.source_length = static_cast<long long>(text.size());
    out.records = CatalogFromText(text, scrambled_, out.bytes);
    // On the run's own thread the run writes, as it shows the file.
    out.written = ahead && dos::WritePrepared(jobs_[i].target, out.bytes);
}

}  // namespace catbuild
