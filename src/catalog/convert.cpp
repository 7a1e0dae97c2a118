// The conversion run: the DIR listing, the archive test, coding each description file into its
// catalog file, clearing the attributes of the converted files and writing RIGON.TAB.
#include "catalog/convert.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "catalog/coding.h"
#include "catalog/coding_ahead.h"
#include "catalog/description_text.h"
#include "catalog/listing.h"
#include "catalog/table.h"
#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/skipped.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "screenkit/kit.h"

namespace catalog {

namespace {

enum Text {
    kDirText,
    kConvertText,
    kSourceText,
    kTargetText,
    kTableText,
    kDoneText,
    kRefusedText,
    kTextCount
};

// German and English texts of the work box.
const std::array<std::array<std::string, 2>, kTextCount>& Texts() {
    static const std::array<std::array<std::string, 2>, kTextCount> texts = {{
        {"In der ASCII-Datei...[RIGON.DIR] steht ein Inhaltsverzeichnis..."_cp,
         "The ASCII file...[RIGON.DIR] holds a table of contents..."_cp},
        {"Die einzelnen TXT-Dateien werden zu KAT-Dateien convertiert..."_cp,
         "The TXT files are being converted to KAT files..."_cp},
        {" QUELLDATEI..."_cp, " SOURCE FILE.."_cp},
        {" ZIELDATEI...."_cp, " TARGET FILE.."_cp},
        {"In der ASCII-Datei...[RIGON.TAB] steht eine Vergleichstabelle..."_cp,
         "The ASCII file...[RIGON.TAB] holds a comparison table..."_cp},
        {"Der Durchlauf ist fertig...(Weiter mit RETURN)"_cp,
         "The run is finished...(Continue with RETURN)"_cp},
        {"Dateiname abgelehnt: nur ein Name oder Muster, ohne Laufwerk und Pfad"_cp,
         "File name refused: a name or pattern only, without drive or path"_cp},
    }};
    return texts;
}

const std::string& T(Text t) {
    return Texts()[t][frame::F().Language == 1 ? 1 : 0];
}

constexpr int kBoxWidth = 76;
constexpr int kBoxHeight = 14;
constexpr int kBoxColour = 0x70;
constexpr int kNoteColour = 113;
constexpr int kDoneColour = 118;
constexpr int kRefusedColour = 116;

// A status row of the box: the text from column 1, the rest of the row blank.
void StatusRow(int row, const std::string& text) {
    std::string line = text;
    line.resize(kBoxWidth - 2, ' ');
    frame::PrintBoxLine(row, 1, kBoxColour, line);
}

bool QuitRequested() {
    const kit::InputEnd end = kit::InputEnded();
    return end == kit::InputEnd::kHangUp || end == kit::InputEnd::kTerminate;
}

long long LengthOnDisk(const std::string& dos_path) {
    const dos::FileRef file = dos::LookUpFile(dos_path);
    return file.exists ? file.length : 0;
}

std::string BaseName(const std::string& path) {
    std::size_t slash = path.rfind('\\');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.substr(0, name.find('.'));
}

// Lengths of a listed file and its catalog file as last seen: the description file's when it was
// looked up or read, the catalog file's when it was written (-1: the table asks the disk).
struct Lengths {
    long long source = -1, target = -1;
};

// Each listed file is looked up once; reading it, writing its catalog file and clearing its
// attribute use what was found. A file its attributes allow is handed to the workers at once,
// while the next ones are looked up (converting one file changes only its own attribute and
// catalog file). Returns the table entries of the files handed over, in their order.
std::vector<std::size_t> PickFiles(const std::vector<ConversionEntry>& table, int mode, bool prepare_writes,
                                   CodingAhead& ahead, std::vector<Lengths>& lengths) {
    const std::string dir = frame::F().ProgramDir;
    std::vector<std::size_t> picks;
    for (std::size_t i = 0; i < table.size(); ++i) {
        dos::FileRef source = dos::LookUpFile(dir + table[i].SourcePath, mode != 2);
        lengths[i].source = source.exists ? source.length : 0;
        if (!source.exists) continue;
        const int attributes = mode == 2 ? 32 : source.attributes;
        if (attributes != 32) continue;  // archive alone: changed since the last run, and a plain file
        CodingJob job{std::move(source), {}};
        if (prepare_writes) job.target = dos::PrepareWrite(dos::LookUpFile(dir + table[i].TargetPath));
        ahead.Add(std::move(job));
        picks.push_back(i);
    }
    return picks;
}

// Finishes one picked file: its catalog file written (here, when the coding did not write it)
// and the entry's record count filled in.
void ConvertEntry(ConversionEntry& entry, const CodingJob& job, CodedFile& coded, bool scrambled,
                  std::string& text, std::string& piece, Lengths& lengths) {
    const std::string target = frame::F().ProgramDir + entry.TargetPath;
    if (coded.read_error != 0) {
        // Read again here, where a failure shows its error box (or the file reads now); a file
        // only the drive's tools read (a FAT disk) is small enough to be read whole.
        const int err = ReadDescriptionText(job.source, text, piece, coded.source_length);
        if (err > 0) {
            dos::Report(err);
            return;
        }
        if (err < 0) {
            if (!dos::ReadFile(job.source, text)) return;
            coded.source_length = static_cast<long long>(text.size());
        }
        try {
            coded.records = CatalogFromText(text, scrambled, coded.bytes);
        } catch (const std::bad_alloc&) {
            std::string().swap(text);
            frame::RaiseError(7);  // out of memory: this file stays as it was
            return;
        }
        coded.target_length = static_cast<long long>(coded.bytes.size());
    }
    StatusRow(7, T(kTargetText) + target);
    // The new catalog file replaces the old one only when it was written completely; a failed
    // write shows its error and keeps the archive attribute, so the next run tries again.
    if (coded.written)
        dos::CompleteWrite(job.target);
    else if (!dos::WriteFile(dos::LookUpFile(target), coded.bytes))
        return;
    entry.Records = std::to_string(coded.records);
    lengths = {coded.source_length, coded.target_length};
    dos::SetAttributes(job.source, 0);
}

void WriteComparisonTable(const std::vector<Lengths>& lengths) {
    const std::string dir = frame::F().ProgramDir;
    std::vector<TableRow> rows;
    const auto& table = Conversion().ConversionTable;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ConversionEntry& e = table[i];
        const Lengths& known = lengths[i];
        TableRow row;
        row.source_name = BaseName(e.SourcePath);
        row.source_length = known.source >= 0 ? known.source : LengthOnDisk(dir + e.SourcePath);
        row.target_name = BaseName(e.TargetPath);
        row.target_length = known.target >= 0 ? known.target : LengthOnDisk(dir + e.TargetPath);
        row.records = e.Records.empty() ? 0 : std::stol(e.Records);
        rows.push_back(row);
    }
    dos::WriteFile(dir + "RIGON.TAB", ComparisonTable(rows));
}

void RunConversion(int mode, const std::string& mask, int scramble_flag, bool unattended) {
    ResetConversion();
    ConversionState& c = Conversion();
    c.ConversionMode = mode;
    c.ConversionMask = mask;
    const std::string dir = frame::F().ProgramDir;
    const int saved_trap = frame::F().ErrorTrap;
    frame::F().ErrorTrap = 0;  // failures of this run show the error box
    const int errors_before = frame::F().ErrorsShown;
    const int unattended_status_before = frame::F().ExitStatus;
    if (unattended) frame::F().ExitStatus = frame::kExitFailed;
    bool all_converted = true;

    frame::OpenBox(0, 0, kBoxHeight, kBoxWidth, kBoxColour, 2);
    if (frame::F().CatalogInUse) {
        all_converted = false;  // another instance writes this catalog: nothing converted
        frame::PrintBoxLine(4, 2, kRefusedColour, frame::InUseText());
    } else if (mask.empty() || MaskFromArgument(mask) != mask) {
        all_converted = false;
        frame::PrintBoxLine(4, 2, kRefusedColour, T(kRefusedText));
    } else {
        frame::PrintBoxLine(2, 2, kNoteColour, T(kDirText));
        // The listing, the catalog files and the table are flushed once, at the end, before the
        // cleared attributes are stored.
        dos::BeginWriteBatch();
        // A listing that could not be written has shown its error box; an old RIGON.DIR is then
        // no list of today's files, so nothing is converted.
        const bool listed = dos::RunCommand("DIR " + dos::Quoted(dir + "TXT\\" + mask + ".TXT") + " > " +
                                            dos::Quoted(dir + "RIGON.DIR")) >= 0;
        frame::PrintBoxLine(4, 2, kNoteColour, T(kConvertText));
        std::string listing;
        if (listed) dos::ReadFile(dir + "RIGON.DIR", listing);
        const std::vector<std::string> names = ListingNames(listing);
        // Description files that the listing cannot name are said to be left out.
        if (listed) {
            const std::vector<std::string> skipped =
                frame::SkippedNote(dos::UnlistedFiles(dir + "TXT\\" + mask + ".TXT"), kBoxWidth - 4, 1);
            for (std::size_t i = 0; i < skipped.size(); ++i)
                frame::PrintBoxLine(10 + static_cast<int>(i), 2, kRefusedColour, skipped[i]);
        }
        if (!names.empty() && !dos::DirExists(dir + "KAT")) dos::MakeDir(dir + "KAT");
        for (const std::string& name : names)
            c.ConversionTable.push_back({"TXT\\" + name + ".TXT", "KAT\\" + name + ".KAT", ""});
        // The files are read, coded and written on other cores while the next are looked up
        // and each is shown here in its turn.
        const int workers = CodingAhead::Workers();
        CodingAhead ahead(names.size(), scramble_flag != 0, workers);
        std::vector<Lengths> lengths(names.size());
        const std::vector<std::size_t> picks =
            PickFiles(c.ConversionTable, mode, workers > 0, ahead, lengths);
        std::string text, piece;
        for (std::size_t k = 0; k < picks.size(); ++k) {
            // A hang-up or a request to terminate stops the run after the file it was writing;
            // the files not taken up keep their archive attribute for the next run.
            if (QuitRequested()) {
                all_converted = false;
                break;
            }
            const CodingJob& job = ahead.Job(k);
            StatusRow(6, T(kSourceText) + job.source.dos_path);
            StatusRow(7, "");
            ConvertEntry(c.ConversionTable[picks[k]], job, ahead.Take(k), scramble_flag != 0, text, piece,
                         lengths[picks[k]]);
            if (c.ConversionTable[picks[k]].Records.empty()) all_converted = false;
        }
        frame::PrintBoxLine(9, 2, kNoteColour, T(kTableText));
        WriteComparisonTable(lengths);
        dos::EndWriteBatch();
    }
    // Unattended, a script learns from the exit status whether every file the run took up was
    // converted and nothing failed on the way. The status says "failed" from the start: any key
    // wait (an error box's too) may end the program before the run is done.
    if (unattended && all_converted && frame::F().ErrorsShown == errors_before)
        frame::F().ExitStatus = unattended_status_before;
    frame::PrintBoxLine(12, 2, kDoneColour, T(kDoneText));
    // Unattended, the end of input (Ctrl-Break from a console without keys) ends the wait too.
    frame::WaitForKey(unattended ? kit::key::kReturn + kit::key::kCtrlBreak : kit::key::kReturn);
    frame::CloseBox();
    frame::F().ErrorTrap = saved_trap;
}

}  // namespace

ConversionState& Conversion() {
    static ConversionState state;
    return state;
}

void ResetConversion() {
    Conversion() = ConversionState{};
}

std::string CatalogBytes(const std::vector<std::string>& coded_lines, bool scrambled) {
    std::string bytes;
    for (const std::string& line : coded_lines) {
        bytes += scrambled ? CatalogSubstitution(line) : line;
        bytes += kRecordEnd;
    }
    return bytes;
}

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

void ConvertDescriptions(int mode, const std::string& mask, int scramble_flag) {
    RunConversion(mode, mask, scramble_flag, false);
}

std::string FileArgument() {
    const std::string& line = frame::F().CommandLine;
    return line.substr(0, line.find('/'));
}

void UnattendedConversion(const std::string& file_argument, int scramble_flag) {
    RunConversion(1, MaskFromArgument(file_argument), scramble_flag, true);
    frame::EndProgram();
}

}  // namespace catalog
