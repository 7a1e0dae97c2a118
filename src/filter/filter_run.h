// A filter run: the result file's backup, the listing of the description files and the
// collection of their order lines into the result file.
#pragma once

#include <string>
#include <string_view>

namespace filter {

// File names of the filter, relative to the program directory.
inline constexpr const char* kResultFile = "TALLIMAX.TXT";
inline constexpr const char* kBackupFile = "TALLIMAX.BAK";
inline constexpr const char* kListingFile = "TALLIMAX.DIR";
inline constexpr const char* kManualFile = "TALLIMAX.ANL";

// Deletes the backup and renames the result to it, with the error trap armed (missing files
// are no error). False when a result file is still in place afterwards.
bool RotateResult();

// Appends the block of a description file's bytes (head line, empty line, the kept order
// lines, empty line) to out; count receives the number of lines kept.
void FilterText(const std::string& data, const std::string& file_name, char kind, std::string& out,
                long& count);
// The same block for a file that arrives in pieces: the head line at once, the order lines as
// their pieces come (a line may run over several), the empty line at Finish. Bytes after a
// Ctrl-Z are not taken (Take returns false from there on). Memory: the longest order line.
class OrderLineStream {
  public:
    OrderLineStream(const std::string& file_name, char kind, std::string& out);
    bool Take(std::string_view piece);
    void Finish();
    long count = 0;

  private:
    char kind_;
    std::string& out_;
    std::string line_;  // the start of a line whose end has not come yet
    bool skipping_ = false, ended_ = false;
};

// Reads one description file and appends its block (head line, empty line, the
// kept order lines, empty line) to out; count receives the number of lines kept. False, with
// the error reported, when the file cannot be read.
bool FilterDescription(const std::string& dos_path, const std::string& file_name, char kind, std::string& out,
                       long& count);

// Appends the blocks of the description files TXT\<name> named in a DIR listing to the result
// file, with a progress line per file. A name that is no valid DOS name, and a file that cannot
// be read, go to the error box; the run goes on with the next file.
void FilterListing(const std::string& listing_text, char kind);

// Filter kind '1' to '5' over all TXT\*.TXT of the program directory, with progress lines.
void RunFilter(char kind);

}  // namespace filter
