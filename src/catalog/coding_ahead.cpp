#include "catalog/coding_ahead.h"

#include <new>

#include "catalog/description_text.h"
#include "formats/catalog_text_coder.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/file_ref.h"

namespace catalog {

CodingAhead::CodingAhead(std::size_t most, bool scrambled, int threads, std::size_t window)
    : scrambled_(scrambled),
      jobs_(most),
      work_(
          most, threads, window,
          [this](std::size_t i, CodedFile& out, Buffers& buffers, bool ahead) {
              Code(i, out, buffers, ahead);
          },
          false) {}

void CodingAhead::Add(CodingJob job) {
    jobs_.at(added_) = std::move(job);
    work_.Offer(++added_);
}

void CodingAhead::Code(std::size_t i, CodedFile& out, Buffers& buffers, bool ahead) const {
    out.written = false;
    try {
        CodeFile(i, out, buffers, ahead);
    } catch (const std::bad_alloc&) {
        // Too large for the memory there is: the run does it again, where the failure is shown.
        std::string().swap(buffers.text);
        out.read_error = dos::Number(dos::DosError::OutOfMemory);
        out.written = false;
    }
}

void CodingAhead::CodeFile(std::size_t i, CodedFile& out, Buffers& buffers, bool ahead) const {
    out.read_error = ReadDescriptionText(jobs_[i].source, buffers.text, buffers.piece, out.source_length);
    if (out.read_error != 0) return;
    out.records = formats::CatalogFromText(buffers.text, scrambled_, buffers.bytes);
    out.target_length = static_cast<long long>(buffers.bytes.size());
    // On the run's own thread the run writes, as it shows the file. A written file's bytes stay
    // in the worker's buffer, so the files waiting to be taken hold little memory.
    out.written = ahead && dos::WritePrepared(jobs_[i].target, buffers.bytes);
    if (!out.written) out.bytes.swap(buffers.bytes);
}

}  // namespace catalog
