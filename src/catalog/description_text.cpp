#include "catalog/description_text.h"

#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "catalog/convert.h"
#include "formats/catalog_text_coder.h"
#include "platform/dos/file_ref.h"

namespace catalog {

namespace {

bool Dropped(unsigned char c) {
    return c < 32 || c == 255;
}

// The first byte from p on that the coder drops, or end.
const char* NextDropped(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1), k32 = _mm_set1_epi8(32);
    for (; end - p >= 16; p += 16) {
        // x + 1 (wrapping) is at most 32 exactly for the bytes 0..31 and 255.
        const __m128i w = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), one);
        const unsigned mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(w, k32), k32)));
        if (mask) return p + __builtin_ctz(mask);
    }
#endif
    while (p < end && !Dropped(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// Past the dropped bytes from p on that neither end a line nor the text (CR, LF, Ctrl-Z).
const char* SkipDropped(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1), k32 = _mm_set1_epi8(32);
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), eof = _mm_set1_epi8(0x1a);
    for (; end - p >= 16; p += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i w = _mm_add_epi8(x, one);
        const __m128i dropped = _mm_cmpeq_epi8(_mm_max_epu8(w, k32), k32);
        const __m128i ends =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)), _mm_cmpeq_epi8(x, eof));
        if (_mm_movemask_epi8(_mm_andnot_si128(ends, dropped)) != 0xFFFF) break;
    }
#endif
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (!Dropped(c) || c == '\r' || c == '\n' || c == 0x1a) break;
        ++p;
    }
    return p;
}

// Keeps the bytes the coder reads, piece by piece. Within a line the coder expands the leading
// tabs and then drops every byte 0..31 and 255; so the leading tabs and the byte after them stay
// as they are (that byte decides where the tabs end), and later dropped bytes go now.
class Keeper {
  public:
    explicit Keeper(std::string& text) : text_(text) { text_.clear(); }

    // False once the text is complete: the last line's end or a Ctrl-Z seen.
    bool Take(std::string_view piece) {
        const char* p = piece.data();
        const char* const end = p + piece.size();
        while (p < end) {
            if (state_ == kBody && !after_cr_) {
                // Inside a line: the bytes up to the next control byte or 255 go as one.
                const char* stop = NextDropped(p, end);
                text_.append(p, static_cast<std::size_t>(stop - p));
                // A stretch of dropped bytes that ends no line (a file of zeros) goes at once.
                p = SkipDropped(stop, end);
                if (p == end) break;
            }
            const char ch = *p++;
            const auto c = static_cast<unsigned char>(ch);
            if (c == 0x1a) return false;  // the DOS end-of-file mark
            if (c == '\n' && after_cr_) {
                text_ += ch;
                after_cr_ = false;
                continue;
            }
            after_cr_ = false;
            if (c == '\r' || c == '\n') {
                text_ += ch;
                state_ = kLineStart;
                after_cr_ = c == '\r';
                if (++lines_ >= formats::kMaxDescriptionLines) return false;
                continue;
            }
            if (state_ == kLineStart) {
                text_ += ch;
                if (c != '\t') state_ = kBody;
            } else if (!Dropped(c)) {
                text_ += ch;
            }
        }
        return true;
    }

  private:
    enum State { kLineStart, kBody };
    std::string& text_;
    State state_ = kLineStart;
    bool after_cr_ = false;
    long lines_ = 0;
};

}  // namespace

int ReadDescriptionText(const dos::FileRef& file, std::string& text, std::string& piece, long long& length) {
    if (file.host.empty()) return -1;
    if (file.length >= 0 && static_cast<std::size_t>(file.length) <= dos::kReadWhole) {
        const int err = dos::ReadFileSilently(file, text);
        length = static_cast<long long>(text.size());
        return err;
    }
    Keeper keep(text);
    length = file.length;
    const int err = dos::ReadFileInPieces(
        file, dos::kReadPiece, piece, [&keep](std::string_view p) { return keep.Take(p); }, &length);
    if (err != 0) text.clear();
    return err;
}

std::string DescriptionTextInPieces(const std::string& bytes, std::size_t piece_size) {
    std::string text;
    Keeper keep(text);
    for (std::size_t at = 0; at < bytes.size(); at += piece_size)
        if (!keep.Take(std::string_view(bytes).substr(at, piece_size))) break;
    return text;
}

}  // namespace catalog
