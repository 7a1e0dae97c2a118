// The filter run: lists TXT\*.TXT through the DOS DIR command into a temporary listing,
// collects each description file's order lines in a large buffer while a progress line per file
// shows on the screen, writes them to a new result file in a few large writes, and only when that file is
// complete rotates the old result into the backup and puts the new one in its place.
#include "filter/filter_run.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "filter/dir_listing.h"
#include "filter/order_lines.h"
#include "frame/boxes.h"
#include "frame/messages.h"
#include "frame/errors.h"
#include "frame/skipped.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/commands.h"
#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/files.h"
#include "platform/dos/temp_files.h"
#include "platform/dos/work_ahead.h"
#include "screenkit/kit.h"

namespace filter {

namespace {

const std::string kCrLf = "\r\n";

std::string InProgramDir(const std::string& name) {
    return frame::F().ProgramDir + name;
}

// Deletes a file if it is there, without a message.
void DeleteQuietly(const std::string& dos_path) {
    const frame::TrapScope trap;
    dos::DeleteFile(dos_path);
}

}  // namespace

bool RotateResult() {
    const std::string result = InProgramDir(kResultFile);
    // The trap catches one error once armed, so each step arms it anew.
    DeleteQuietly(InProgramDir(kBackupFile));
    int caught = 0;
    {
        const frame::TrapScope trap;
        dos::RenameFile(result, InProgramDir(kBackupFile));
        caught = trap.Caught();
    }
    if (dos::FileExists(result)) {
        // The backup could not take the old result: keep it rather than overwrite it.
        frame::RaiseError(caught > 0 ? caught : dos::Number(dos::DosError::FileAlreadyExists));
        return false;
    }
    return true;
}

namespace {

constexpr std::size_t kBlock = 64;

// Bit i of cr (lf) set for each CR (LF) among the n bytes at p (n at most kBlock): one load of
// each 16 bytes, compared with both.
inline void LineEndMasks(const char* p, std::size_t n, std::uint64_t& cr, std::uint64_t& lf) {
#if defined(__SSE2__)
    if (n == kBlock) {
        const __m128i vcr = _mm_set1_epi8('\r'), vlf = _mm_set1_epi8('\n');
        const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        const __m128i x3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        const auto bits = [](__m128i x, __m128i v) {
            return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, v)))};
        };
        cr = bits(x0, vcr) | bits(x1, vcr) << 16 | bits(x2, vcr) << 32 | bits(x3, vcr) << 48;
        lf = bits(x0, vlf) | bits(x1, vlf) << 16 | bits(x2, vlf) << 32 | bits(x3, vlf) << 48;
        return;
    }
#endif
    cr = lf = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == '\r') cr |= std::uint64_t{1} << i;
        if (p[i] == '\n') lf |= std::uint64_t{1} << i;
    }
}

}  // namespace

namespace {

// Appends the kept order lines among the bytes to out and counts them; returns where the lines
// taken end. A line ends at CR, LF or CR LF, as when read line by line. Unless final, a last
// line without its end, or ending in a CR that an LF may still follow, is left for more bytes.
std::size_t FilterLines(const char* const begin, const std::size_t size, bool final, char kind,
                        std::string& out, long& count) {
    // One pass over the bytes, 64 at a time: the line ends of each block come as one bit mask
    // (every CR, and every LF not after a CR), so each line costs one step.
    std::size_t line = 0;  // where the current line starts
    // Kept lines that end in CR LF and follow each other are copied as one span of the file.
    std::size_t span_from = 0, span_to = 0;
    const auto flush = [&] {
        if (span_to > span_from) out.append(begin + span_from, span_to - span_from);
        span_from = span_to = 0;
    };
    // The line from `line` to end_of_line; the next line starts at next.
    const auto take = [&](std::size_t end_of_line, std::size_t next) {
        const std::string_view text(begin + line, end_of_line - line);
        if (!IsOrderLine(text) || (kind != '1' && !KeepOrderLine(text, kind))) return;
        ++count;
        if (next == end_of_line + 2) {  // ends in CR LF: copied with the line
            if (span_to != line) {
                flush();
                span_from = line;
            }
            span_to = next;
        } else {
            flush();
            out.append(text);
            out += kCrLf;
        }
    };
    std::uint64_t carry = 0;  // 1 when the previous block ended with CR
    for (std::size_t block = 0; block < size; block += kBlock) {
        const std::size_t n = size - block < kBlock ? size - block : kBlock;
        std::uint64_t cr, lf;
        LineEndMasks(begin + block, n, cr, lf);
        std::uint64_t ends = cr | (lf & ~(cr << 1 | carry));
        carry = cr >> 63;
        while (ends) {
            const std::size_t at = block + static_cast<std::size_t>(__builtin_ctzll(ends));
            ends &= ends - 1;
            if (!final && at + 1 == size && begin[at] == '\r') break;  // CR LF or a lone CR: not known yet
            const bool crlf = begin[at] == '\r' && at + 1 < size && begin[at + 1] == '\n';
            const std::size_t next = at + (crlf ? 2 : 1);
            take(at, next);
            line = next;
        }
    }
    if (final && line < size) {
        take(size, size);
        line = size;
    }
    flush();
    return line;
}

std::size_t UpToEndMark(const char* data, std::size_t size) {
    const void* mark = std::memchr(data, '\x1a', size);
    return mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - data) : size;
}

// A file's block begins with its name line and an empty line.
void AppendHead(const std::string& file_name, std::string& out) {
    out += HeadLine(file_name);
    out += kCrLf;
    out += kCrLf;
}

}  // namespace

void FilterText(const std::string& data, const std::string& file_name, char kind, std::string& out,
                long& count) {
    count = 0;
    AppendHead(file_name, out);
    // Sequential input ends at the DOS end-of-file mark.
    FilterLines(data.data(), UpToEndMark(data.data(), data.size()), true, kind, out, count);
    out += kCrLf;
}

OrderLineStream::OrderLineStream(const std::string& file_name, char kind, std::string& out)
    : kind_(kind), out_(out) {
    AppendHead(file_name, out_);
}

bool OrderLineStream::Take(std::string_view piece) {
    if (ended_) return false;
    const std::size_t usable = UpToEndMark(piece.data(), piece.size());
    ended_ = usable < piece.size();
    piece = piece.substr(0, usable);
    if (!line_.empty() && line_.back() == '\r') {
        // The line before ended at a CR: with an LF after it, the two end it together.
        if (!piece.empty() && piece.front() == '\n') {
            line_ += '\n';
            piece.remove_prefix(1);
        }
        FilterLines(line_.data(), line_.size(), true, kind_, out_, count);
        line_.clear();
    }
    if (!line_.empty() || skipping_) {
        // The first line end of this piece ends the line begun before.
        std::size_t end = piece.find('\n');
        if (end == std::string_view::npos) end = piece.size();
        if (const void* cr = std::memchr(piece.data(), '\r', end))
            end = static_cast<std::size_t>(static_cast<const char*>(cr) - piece.data());
        if (end == piece.size()) {
            if (!skipping_) line_.append(piece);
            // A long line that is no order line is passed over without being kept (empty
            // lines are never written, so its end needs no care either).
            if (line_.size() > dos::kReadPiece && !IsOrderLine(line_)) {
                line_.clear();
                skipping_ = true;
            }
            return !ended_;
        }
        if (skipping_) {
            skipping_ = false;
            piece.remove_prefix(end + 1);
        } else if (piece[end] == '\r' && end + 1 == piece.size()) {
            line_.append(piece);  // an LF may follow in the next piece
            return !ended_;
        } else {
            const std::size_t next = end + (piece[end] == '\r' && piece[end + 1] == '\n' ? 2 : 1);
            line_.append(piece.substr(0, next));
            FilterLines(line_.data(), line_.size(), true, kind_, out_, count);
            line_.clear();
            piece.remove_prefix(next);
        }
    }
    const std::size_t used = FilterLines(piece.data(), piece.size(), ended_, kind_, out_, count);
    line_.assign(piece.substr(used));
    return !ended_;
}

void OrderLineStream::Finish() {
    if (!line_.empty()) FilterLines(line_.data(), line_.size(), true, kind_, out_, count);
    line_.clear();
    out_ += kCrLf;
}

namespace {

// The blocks are collected in a buffer of this size and appended to the result when it is
// full and at the end: a few large writes, and memory that is taken once.
constexpr std::size_t kBufferBytes = 1 << 20;

enum class Filtered { kDone, kReadFailed, kBroken };

// Reads a description file on the program's thread and appends its block to blocks; a long file
// goes in pieces, and spill (when given) takes blocks whenever they have grown to kBufferBytes.
// A failed read is reported: kReadFailed when blocks are as before, kBroken when part of the
// file's block went to spill already, or when spill failed.
Filtered FilterFile(const dos::FileRef& source, const std::string& file_name, char kind, std::string& blocks,
                    long& count, const std::function<bool()>& spill) {
    const std::size_t start = blocks.size();
    bool spilled = false, spill_failed = false;
    std::string piece;
    OrderLineStream stream(file_name, kind, blocks);
    const int err = dos::ReadFileInPieces(source, dos::kReadPiece, piece, [&](std::string_view p) {
        const bool more = stream.Take(p);
        if (spill && blocks.size() >= kBufferBytes) {
            spill_failed = !spill();
            spilled = true;
            if (spill_failed) return false;
        }
        return more;
    });
    if (spill_failed) return Filtered::kBroken;
    if (err == 0) {
        stream.Finish();
        count = stream.count;
        return Filtered::kDone;
    }
    if (spilled) {
        dos::ReportReadError(source.dos_path, err);
        return Filtered::kBroken;
    }
    blocks.resize(start);
    if (err > 0) {
        dos::ReportReadError(source.dos_path, err);
        return Filtered::kReadFailed;
    }
    // A file only the drive's tools read (a FAT disk), small enough to be read whole.
    std::string data;
    if (!dos::ReadFile(source, data)) return Filtered::kReadFailed;
    FilterText(data, file_name, kind, blocks, count);
    return Filtered::kDone;
}

}  // namespace

bool FilterDescription(const std::string& dos_path, const std::string& file_name, char kind, std::string& out,
                       long& count) {
    count = 0;
    return FilterFile(dos::LookUpFile(dos_path), file_name, kind, out, count, nullptr) == Filtered::kDone;
}

namespace {

// The progress lines are drawn as each file is done; the screen is sent to the console at most
// every kRefreshEvery and once at the end, so a fast run does not wait for its own output.
constexpr std::chrono::milliseconds kRefreshEvery{40};

// One description file's block as filtered ahead on a worker.
struct FilteredFile {
    int read_error = 0;  // 0, or not read here (a long file, or the silent read failed): the run reads it
    long count = 0;
    std::string block;
};

// Collects the order lines of every listed file and appends them to result in a few large
// writes; false when a write failed (its error box has shown), which ends the run.
bool FilterInto(const std::string& listing_text, char kind, const std::string& result) {
    frame::FrameState& f = frame::F();
    const std::vector<ListedFile> files = ListingNames(listing_text);
    // The valid names' files are looked up here and read and filtered on other cores, ahead of
    // the progress lines shown here in their order.
    std::vector<std::pair<dos::FileRef, std::string>> valid;  // each file and its name
    for (const ListedFile& file : files)
        if (file.valid) valid.emplace_back(dos::LookUpFile(f.ProgramDir + "TXT\\" + file.name), file.name);
    dos::WorkAhead<FilteredFile> ahead(valid.size(), dos::WorkersFor(3), 16,
                                       [&](std::size_t i, FilteredFile& out, std::string& data, bool) {
                                           out.block.clear();
                                           // A long file streams on the program's thread, into
                                           // the result as it goes.
                                           out.read_error =
                                               valid[i].first.length > static_cast<long long>(dos::kReadWhole)
                                                   ? -2
                                                   : dos::ReadFileSilently(valid[i].first, data);
                                           if (out.read_error == 0)
                                               FilterText(data, valid[i].second, kind, out.block, out.count);
                                       });
    std::size_t next = 0;
    std::string blocks;  // taken once for the whole run
    blocks.reserve(kBufferBytes + (kBufferBytes >> 2));
    const auto spill = [&] {
        if (!dos::AppendFile(result, blocks)) return false;
        blocks.clear();
        return true;
    };
    auto last_refresh = std::chrono::steady_clock::now();
    for (const ListedFile& file : files) {
        kit::Print("FILTER AUS DATEI: \\TXT\\"_cp + file.name, f.TextColour);
        if (!file.valid) {
            kit::PrintLine("", f.TextColour);
            frame::RaiseError(dos::DosError::BadFileName);
            continue;
        }
        FilteredFile& filtered = ahead.Take(next);
        const dos::FileRef& source = valid[next++].first;
        long count = filtered.count;
        if (filtered.read_error == 0) {
            blocks += filtered.block;
        } else {
            // Read here, where a failure shows its error box.
            const Filtered done = FilterFile(source, file.name, kind, blocks, count, spill);
            if (done != Filtered::kDone) {
                kit::PrintLine("", f.TextColour);
                if (done == Filtered::kBroken) return false;
                continue;
            }
        }
        std::string pad(file.name.size() < 12 ? 12 - file.name.size() : 0, ' ');
        if (blocks.size() >= kBufferBytes && !spill()) {
            kit::PrintLine("", f.TextColour);
            return false;
        }
        kit::PrintLine(pad + " " + CountText(count), f.TextColour);
        const auto now = std::chrono::steady_clock::now();
        if (now - last_refresh >= kRefreshEvery) {
            kit::Refresh();
            last_refresh = now;
        }
    }
    kit::Refresh();
    return blocks.empty() || dos::AppendFile(result, blocks);
}

// The description files that the listing could not name, in a box that waits for Escape: the
// main menu comes back over the progress lines at once.
void ShowSkipped(const std::vector<dos::UnlistedFile>& files) {
    constexpr std::size_t kWidth = 74, kMaxLines = 15;
    const std::vector<std::string> note = frame::SkippedNote(files, kWidth, kMaxLines);
    if (note.empty()) return;
    std::string text = ">0|";
    for (const std::string& line : note) text += "2" + line + "|";
    frame::Boxes().BoxText = text + "0|";
    frame::Boxes().BoxButtons = "1";
    frame::OpenBox(0, 0, static_cast<int>(note.size()) + 4, static_cast<int>(kWidth) + 4, 0x4F, 2);
}

}  // namespace

void FilterListing(const std::string& listing_text, char kind) {
    FilterInto(listing_text, kind, InProgramDir(kResultFile));
}

void RunFilter(char kind) {
    frame::FrameState& f = frame::F();
    kit::FillBox(1, 1, kit::GetScreenRows(), 80, ' ', frame::ColourFor(0x07, 0x07));
    f.TextColour = frame::ColourFor(0x4F, 0x70);
    kit::Locate(1, 1);

    const std::string listing = InProgramDir(kListingFile);
    dos::NoteTempFile(listing);  // removed at the end of the run, however it ends
    if (dos::RunCommand("DIR " + dos::Quoted(f.ProgramDir + "TXT\\*.TXT") + " > " + dos::Quoted(listing)) <
        0) {
        // The listing could not be written (its error box has shown the cause): no run, and
        // the old result and its backup stay as they were.
        dos::DropTempFile(listing);
        f.TextColour = 7;
        return;
    }

    // The result while it is written: a file of this run's own beside TALLIMAX.TXT.
    const std::string fresh = dos::CreateTempBeside(InProgramDir(kResultFile));

    std::string text;
    {
        const frame::TrapScope trap;
        dos::ReadFile(listing, text);
    }
    const std::vector<dos::UnlistedFile> skipped = dos::UnlistedFiles(f.ProgramDir + "TXT\\*.TXT");
    // A result that could not be written completely is dropped: the old result and its
    // backup stay as they were.
    bool complete = !fresh.empty() && FilterInto(text, kind, fresh);
    DeleteQuietly(listing);
    dos::DropTempFile(listing);
    // A listing that named no description file (TXT\ empty or missing, a stick not mounted)
    // leaves the new result empty: it replaces nothing, so the last result and its backup stay.
    const bool found = complete && dos::LookUpFile(fresh).length > 0;
    if (!fresh.empty()) {
        if (found && RotateResult())
            dos::RenameFile(fresh, InProgramDir(kResultFile));
        else
            DeleteQuietly(fresh);
        dos::DropTempFile(fresh);
    }
    f.TextColour = 7;
    if (complete && !found)
        frame::InfoBox(0, 0, 70,
                       frame::Text("0|0KEINE BESCHREIBUNGSDATEI IN TXT\\ GEFUNDEN.|"
                                   "0TALLIMAX.TXT und TALLIMAX.BAK bleiben unverändert.|0|"_cp,
                                   "0|0NO DESCRIPTION FILE FOUND IN TXT\\.|"
                                   "0TALLIMAX.TXT and TALLIMAX.BAK are left as they were.|0|"));
    ShowSkipped(skipped);
}

}  // namespace filter
