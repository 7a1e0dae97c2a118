// The conversion run: the DIR listing, the archive test, coding each description file into its
// catalog file, clearing the attributes of the converted files and writing RIGON.TAB.
#include "catalog/convert.h"

#include <array>
#include <new>

#include "catalog/coding_ahead.h"
#include "catalog/description_text.h"
#include "catalog/listing.h"
#include "catalog/table.h"
#include "formats/catalog_text_coder.h"
#include "frame/boxes.h"
#include "frame/catalog_use.h"
#include "frame/errors.h"
#include "frame/keys.h"
#include "frame/leave.h"
#include "frame/messages.h"
#include "frame/skipped.h"
#include "frame/state.h"
#include "platform/cp437.h"
#include "platform/dos/attributes.h"
#include "platform/dos/commands.h"
#include "platform/dos/directory.h"
#include "platform/dos/errors.h"
#include "platform/dos/file_ref.h"
#include "platform/dos/files.h"
#include "platform/dos/write_batch.h"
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

std::string T(Text t) {
    return frame::Text(Texts()[t][0], Texts()[t][1]);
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
            dos::ReportReadError(job.source.dos_path, err);
            return;
        }
        if (err < 0) {
            if (!dos::ReadFile(job.source, text)) return;
            coded.source_length = static_cast<long long>(text.size());
        }
        try {
            coded.records = formats::CatalogFromText(text, scrambled, coded.bytes);
        } catch (const std::bad_alloc&) {
            std::string().swap(text);
            frame::RaiseError(dos::DosError::OutOfMemory);  // this file stays as it was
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
    const frame::TrapScope trap(frame::TrapScope::kShown);  // failures of this run show the error box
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
}

}  // namespace

ConversionState& Conversion() {
    static ConversionState state;
    return state;
}

void ResetConversion() {
    Conversion() = ConversionState{};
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
