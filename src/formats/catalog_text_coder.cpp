// The one-pass coder of a description file: cleaning, run-length coding and the substitution of
// a whole file at once, 16 bytes at a time where the processor has SSE2, and the substitution in
// 64-byte steps where it has the byte permutes of AVX-512 VBMI (chosen once, at the first use).
#include "formats/catalog_text_coder.h"

#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "formats/catalog_record.h"

namespace formats {

namespace {

// A buffer of each thread, one per byte type, kept from file to file: the coder's output (char)
// and a line with control bytes cleaned before it is coded (unsigned char). It only grows, and
// is never filled with zeros first (the exact bytes are copied out at the end).
template <class Byte>
Byte* ThreadBuffer(std::size_t need) {
    thread_local std::unique_ptr<Byte[]> buffer;
    thread_local std::size_t size = 0;
    if (size < need) {
        buffer.reset(new Byte[need]);
        size = need;
    }
    return buffer.get();
}

// Appends the coding of a run of n bytes c (n may be 0), in units of at most kMaxRun.
inline char* PutRun(char* out, unsigned char c, int n) {
    for (; n > detail::kMaxRun; n -= detail::kMaxRun) {
        *out++ = '\x02';
        *out++ = static_cast<char>(detail::kMaxRun);
        *out++ = static_cast<char>(c);
    }
    if (n >= 32) {
        *out++ = '\x02';
        *out++ = static_cast<char>(n);
        *out++ = static_cast<char>(c);
    } else if (n >= 3) {
        *out++ = static_cast<char>(n);
        *out++ = static_cast<char>(c);
    } else {
        for (int i = 0; i < n; ++i) *out++ = static_cast<char>(c);
    }
    return out;
}

// Number of bytes equal to c from p on (at most end - p).
inline std::size_t RunLength(const unsigned char* p, const unsigned char* end, unsigned char c) {
    const unsigned char* q = p;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi8(static_cast<char>(c));
    while (end - q >= 16) {
        const unsigned same = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), want)));
        if (same != 0xFFFF)
            return static_cast<std::size_t>(q - p) + static_cast<std::size_t>(__builtin_ctz(~same));
        q += 16;
    }
#endif
    while (q < end && *q == c) ++q;
    return static_cast<std::size_t>(q - p);
}

inline bool Dropped(unsigned char c) {
    return c < 32 || c == 255;
}

// Codes clean bytes (32..254) from p until the first control byte or 255, or until limit;
// returns where it stopped. Bytes p..read_limit may be read (at most 17 past a block). Plain
// text goes out 16 bytes at a time: a block is stored whole, and only the position of its first
// control byte or first start of three equal bytes matters. A run found so is maximal: its byte
// differs from the one before it (else that one had started three equal bytes already).
inline const unsigned char* PackSpan(const unsigned char* p, const unsigned char* limit,
                                     const unsigned char* read_limit, char*& out_ref) {
    char* out = out_ref;
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi8(1);
    const __m128i k32 = _mm_set1_epi8(32);
    while (read_limit - p >= 18) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), a);
        // Control bytes and 255 at once: x + 1 (wrapping) is at most 32 exactly for them. A
        // triple reaching into a control byte starts with one, so its bit is set anyway.
        const __m128i w = _mm_add_epi8(a, one);
        const __m128i dropped = _mm_cmpeq_epi8(_mm_max_epu8(w, k32), k32);
        const __m128i triple = _mm_and_si128(_mm_cmpeq_epi8(a, b), _mm_cmpeq_epi8(b, c));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(dropped, triple)));
        if (mask == 0) {
            out += 16;
            p += 16;
            continue;
        }
        const unsigned k = static_cast<unsigned>(__builtin_ctz(mask));
        out += k;
        p += k;
        if (Dropped(*p) || p >= limit) break;
        const unsigned char byte = *p;
        const std::size_t n = 3 + RunLength(p + 3, limit, byte);
        out = PutRun(out, byte, static_cast<int>(n));
        p += n;
    }
#endif
    while (p < limit && !Dropped(*p)) {
        const unsigned char byte = *p;
        if (limit - p >= 3 && p[1] == byte && p[2] == byte) {
            const std::size_t n = 3 + RunLength(p + 3, limit, byte);
            out = PutRun(out, byte, static_cast<int>(n));
            p += n;
        } else {
            *out++ = static_cast<char>(byte);
            ++p;
        }
    }
    out_ref = out;
    return p < limit ? p : limit;
}

// The fixed substitution, two bytes per look-up: the table of all byte pairs (128 KB) is made
// the first time a scrambled file is coded.
const std::uint16_t* PairTable() {
    static const std::unique_ptr<std::uint16_t[]> table = [] {
        auto t = std::make_unique<std::uint16_t[]>(65536);
        const std::uint8_t* one = detail::kSubstitution.data();
        for (unsigned a = 0; a < 256; ++a)
            for (unsigned b = 0; b < 256; ++b) {
                const std::uint8_t in[2] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
                const std::uint8_t out[2] = {one[a], one[b]};
                std::uint16_t key, value;
                std::memcpy(&key, in, 2);
                std::memcpy(&value, out, 2);
                t[key] = value;
            }
        return t;
    }();
    return table.get();
}

// The fixed substitution over all bytes, eight at a time: four pair look-ups per word.
void SubstitutePairs(char* p, std::size_t n) {
    const std::uint16_t* pairs = PairTable();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // Each 16-bit lane of the word is a pair of bytes as stored, whatever the byte order.
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        const std::uint64_t v =
            std::uint64_t{pairs[w & 0xFFFF]} | std::uint64_t{pairs[(w >> 16) & 0xFFFF]} << 16 |
            std::uint64_t{pairs[(w >> 32) & 0xFFFF]} << 32 | std::uint64_t{pairs[w >> 48]} << 48;
        std::memcpy(p + i, &v, 8);
    }
    const std::uint8_t* one = detail::kSubstitution.data();
    for (; i < n; ++i) p[i] = static_cast<char>(one[static_cast<unsigned char>(p[i])]);
}

#if defined(__x86_64__)
// 64 bytes per step: two 128-entry permutes (the table's halves) and a blend on the top bit.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void SubstituteVbmi(char* p, std::size_t n) {
    const auto* t = detail::kSubstitution.data();
    const __m512i t0 = _mm512_loadu_si512(t);
    const __m512i t1 = _mm512_loadu_si512(t + 64);
    const __m512i t2 = _mm512_loadu_si512(t + 128);
    const __m512i t3 = _mm512_loadu_si512(t + 192);
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        const __m512i x = _mm512_loadu_si512(p + i);
        const __m512i low = _mm512_permutex2var_epi8(t0, x, t1);   // entries 0..127 by bits 0..6
        const __m512i high = _mm512_permutex2var_epi8(t2, x, t3);  // entries 128..255
        const __m512i r = _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), low, high);
        _mm512_storeu_si512(p + i, r);
    }
    SubstitutePairs(p + i, n - i);
}
#endif

using SubstituteFn = void (*)(char*, std::size_t);

SubstituteFn SubstitutionPath(int path) {
#if defined(__x86_64__)
    if (path == 1) return SubstituteVbmi;
#endif
    (void)path;
    return SubstitutePairs;
}

// The fastest way this processor has.
int BestSubstitutionPath() {
    return detail::SubstitutionPaths() - 1;
}

void Substitute(char* p, std::size_t n) {
    static const SubstituteFn best = SubstitutionPath(BestSubstitutionPath());
    best(p, n);
}

}  // namespace

namespace detail {

int SubstitutionPaths() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw")) return 2;
#endif
    return 1;
}

void SubstituteWith(int path, char* p, std::size_t n) {
    SubstitutionPath(path)(p, n);
}

}  // namespace detail

long CatalogFromText(const std::string& text, bool scrambled, std::string& bytes) {
    const void* mark = std::memchr(text.data(), '\x1a', text.size());
    const std::size_t size =
        mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - text.data()) : text.size();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + size;
    // A line of n bytes codes into at most n + 3 bytes (a leading tab: 8 blanks in 2 bytes)
    // plus its record end, so twice the input and 4 per line always suffice. A caller that
    // passes the same string for many files allocates it once.
    const std::size_t need = 2 * size + 4 * static_cast<std::size_t>(kMaxDescriptionLines) + 32;
    char* const start = ThreadBuffer<char>(need);
    char* out = start;
    long records = 0;
    const auto* readable = reinterpret_cast<const unsigned char*>(text.data()) + text.size();
    while (p < end && records < kMaxDescriptionLines) {
        // A line of plain text codes straight from the input.
        const unsigned char* const line = p;
        char* const line_out = out;
        if (*p == '\t') {
            // Leading tabs: 8 blanks each, joined with the blanks after them into one run.
            int blanks = 0;
            for (; p < end && *p == '\t'; ++p) blanks += 8;
            const std::size_t more = RunLength(p, end, ' ');
            p += more;
            out = PutRun(out, ' ', blanks + static_cast<int>(more));
        }
        p = PackSpan(p, end, readable, out);
        if (p < end && *p != '\r' && *p != '\n') {
            // Rare: a control byte or 255 inside the line. The line is cleaned first (leading
            // tabs become blanks, the rest dropped, so the bytes around a dropped one may join
            // into a run) and then coded.
            out = line_out;
            const unsigned char* stop = p;
            while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
            unsigned char* const c =
                ThreadBuffer<unsigned char>(8 * static_cast<std::size_t>(stop - line) + 18);
            unsigned char* q = c;
            for (p = line; p < stop && *p == '\t'; ++p, q += 8) std::memset(q, ' ', 8);
            for (; p < stop; ++p)
                if (!Dropped(*p)) *q++ = *p;
            std::memset(q, '\r', 18);  // stops the coder, and lets it read whole blocks
            PackSpan(c, q, q + 18, out);
        }
        *out++ = kRecordEnd;
        ++records;
        if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
    }
    const std::size_t length = static_cast<std::size_t>(out - start);
    if (scrambled) Substitute(start, length);
    bytes.assign(start, length);
    return records;
}

}  // namespace formats
