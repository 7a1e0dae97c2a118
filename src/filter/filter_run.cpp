// The filter run: lists TXT\*.TXT through the DOS DIR command into a temporary listing,
// appends each description file's order lines to a new result file while a progress line per
// file shows on the screen, and only when that file is complete rotates the old result into
// the backup and puts the new one in its place.
#include "filter/filter_run.h"

#include <cstring>

#include "filter/dir_listing.h"
#include "filter/order_lines.h"
#include "frame/errors.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/dos.h"
#include "screenkit/kit.h"

namespace filter {

namespace {

constexpr int kBadFileName = 64;
const std::string kCrLf = "\r\n";
const std::string kNewResultFile = "TALLIMAX.$$$";  // the result while it is written

std::string InProgramDir(const std::string& name) {
    return frame::F().ProgramDir + name;
}

// Deletes a file if it is there, without a message.
void DeleteQuietly(const std::string& dos_path) {
    frame::ArmTrap();
    dos::DeleteFile(dos_path);
    frame::F().ErrorTrap = 0;
}

}  // namespace

bool RotateResult() {
    const std::string result = InProgramDir(kResultFile);
    // The trap catches one error once armed, so each step arms it anew.
    DeleteQuietly(InProgramDir(kBackupFile));
    frame::ArmTrap();
    dos::RenameFile(result, InProgramDir(kBackupFile));
    const int caught = frame::F().ErrorTrap;
    frame::F().ErrorTrap = 0;
    if (dos::FileExists(result)) {
        // The backup could not take the old result: keep it rather than overwrite it.
        frame::RaiseError(caught > 0 ? caught : 58);
        return false;
    }
    return true;
}

bool FilterDescription(const std::string& dos_path, const std::string& file_name, char kind, std::string& out,
                       long& count) {
    count = 0;
    dos::TextReader reader;
    if (!dos::OpenText(dos_path, reader)) return false;
    out += HeadLine(file_name) + kCrLf + kCrLf;
    // One pass over the file's bytes; a line ends at CR, LF or CR LF, as when read line by line.
    const std::string& data = reader.data;
    const char* const begin = data.data();
    const std::size_t size = data.size();
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t rest = size - pos;
        const void* lf = std::memchr(begin + pos, '\n', rest);
        std::size_t len = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - (begin + pos)) : rest;
        if (const void* cr = std::memchr(begin + pos, '\r', len))
            len = static_cast<std::size_t>(static_cast<const char*>(cr) - (begin + pos));
        const std::string_view line(begin + pos, len);
        if (KeepLine(line, kind)) {
            out.append(line);
            out += kCrLf;
            ++count;
        }
        pos += len;
        if (pos < size) pos += (data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n') ? 2 : 1;
    }
    out += kCrLf;
    return true;
}

namespace {

// Appends the order lines of every listed file to result; false when a write failed (its
// error box has shown), which ends the run.
bool FilterInto(const std::string& listing_text, char kind, const std::string& result) {
    frame::FrameState& f = frame::F();
    for (const ListedFile& file : ListingNames(listing_text)) {
        kit::Print("FILTER AUS DATEI: \\TXT\\"_cp + file.name, f.TextColour);
        if (!file.valid) {
            kit::PrintLine("", f.TextColour);
            frame::RaiseError(kBadFileName);
            continue;
        }
        std::string block;
        long count = 0;
        if (!FilterDescription(f.ProgramDir + "TXT\\" + file.name, file.name, kind, block, count)) {
            kit::PrintLine("", f.TextColour);
            continue;
        }
        if (!dos::AppendFile(result, block)) {
            kit::PrintLine("", f.TextColour);
            return false;
        }
        std::string pad(file.name.size() < 12 ? 12 - file.name.size() : 0, ' ');
        kit::PrintLine(pad + " " + CountText(count), f.TextColour);
        kit::Refresh();
    }
    return true;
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
    dos::RunCommand("DIR " + dos::Quoted(f.ProgramDir + "TXT\\*.TXT") + " > " + dos::Quoted(listing));

    const std::string fresh = InProgramDir(kNewResultFile);
    frame::ArmTrap();
    dos::CreateEmpty(fresh);
    f.ErrorTrap = 0;
    DeleteQuietly(fresh);

    std::string text;
    frame::ArmTrap();
    dos::ReadFile(listing, text);
    f.ErrorTrap = 0;
    // A result that could not be written completely is dropped: the old result and its
    // backup stay as they were.
    bool complete = FilterInto(text, kind, fresh);
    DeleteQuietly(listing);
    if (complete && RotateResult()) {
        if (dos::FileExists(fresh)) dos::RenameFile(fresh, InProgramDir(kResultFile));
    } else {
        DeleteQuietly(fresh);
    }
    f.TextColour = 7;
}

}  // namespace filter
