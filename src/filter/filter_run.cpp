// The filter run: rotates the result into the backup, lists TXT\*.TXT through the DOS DIR
// command into a temporary listing, and appends each description file's order lines to the
// result file while a progress line per file shows on the screen.
#include "filter/filter_run.h"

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

std::string InProgramDir(const std::string& name) {
    return frame::F().ProgramDir + name;
}

// Deletes a file if it is there, without a message.
void DeleteQuietly(const std::string& dos_path) {
    frame::ArmTrap();
    dos::DeleteFile(dos_path);
    frame::F().ErrorTrap = 0;
}

// A path as one word of a command line: a program directory on the host may hold blanks.
std::string Quoted(const std::string& dos_path) {
    return "\"" + dos_path + "\"";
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
    std::string line;
    while (!reader.Eof() && dos::ReadLine(reader, line)) {
        if (!KeepLine(line, kind)) continue;
        out += line + kCrLf;
        ++count;
    }
    out += kCrLf;
    return true;
}

void FilterListing(const std::string& listing_text, char kind) {
    frame::FrameState& f = frame::F();
    const std::string result = InProgramDir(kResultFile);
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
        dos::AppendFile(result, block);
        std::string pad(file.name.size() < 12 ? 12 - file.name.size() : 0, ' ');
        kit::PrintLine(pad + " " + CountText(count), f.TextColour);
        kit::Refresh();
    }
}

void RunFilter(char kind) {
    frame::FrameState& f = frame::F();
    if (!RotateResult()) return;

    kit::FillBox(1, 1, kit::GetScreenRows(), 80, ' ', frame::ColourFor(0x07, 0x07));
    f.TextColour = frame::ColourFor(0x4F, 0x70);
    kit::Locate(1, 1);

    const std::string listing = InProgramDir(kListingFile);
    dos::RunCommand("DIR " + Quoted(f.ProgramDir + "TXT\\*.TXT") + " > " + Quoted(listing));

    const std::string result = InProgramDir(kResultFile);
    frame::ArmTrap();
    dos::CreateEmpty(result);
    f.ErrorTrap = 0;
    DeleteQuietly(result);

    std::string text;
    frame::ArmTrap();
    dos::ReadFile(listing, text);
    f.ErrorTrap = 0;
    FilterListing(text, kind);
    DeleteQuietly(listing);
    f.TextColour = 7;
}

}  // namespace filter
