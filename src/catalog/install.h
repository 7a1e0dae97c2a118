// The catalog installation: copies the catalog program, its files, the hand-over file and every
// file the heading menus name onto the target drive, disk by disk on a floppy drive, with
// volume labels and the number of disks recorded in the first disk's KATALOG.VLX.
#pragma once

#include <string>
#include <vector>

#include "formats/setup_record.h"

namespace catalog {

// What the set-up run needs from the editor that starts it, besides the settings.
struct EditorHooks {
    void (*TitleScreen)() = nullptr;        // redraws the editor's title screen between stages
    void (*StartCatalogAtEnd)() = nullptr;  // KATALOG is to start when the program ends
};

struct InstallState {
    std::string Target;  // "A:\" or "C:\KATALOG\"
    int DiskNumber = 1;
    bool Incomplete = false;  // a file was missing, or the run stopped on a failure
};
InstallState& Installation();

// Drive of general setting 0 with "\" (A:, B:) or the directory of general setting 31.
std::string InstallTarget(const formats::SetupRecord& settings);
bool FloppyTarget();  // the target drive sorts before "C:"
// Disk n's volume label: the short catalog name (without characters a label cannot hold), "-",
// the number with two digits ("KATALOG1-02").
std::string DiskLabel(const formats::SetupRecord& settings, int disk_number);

// The relative paths to install: the twelve fixed files, then the heading-menu files sorted
// (duplicates stay; they end up next to each other).
std::vector<std::string> CopyList(const formats::SetupRecord& settings);
// True for a relative path the installation may copy: an optional sub-directory and a plain
// DOS file name (no drive, no further separator, no "..", nothing a command line would read
// as an operator).
bool SafeCatalogPath(const std::string& relative_path);

void AskForDisk();
// On a floppy target, after AskForDisk: a disk that holds files is emptied once the vendor has
// agreed to it. False when the vendor said no or emptying failed: the installation stops.
bool EmptyUsedDisk();
void LabelDisk(const formats::SetupRecord& settings);
// Copies one file of the list and checks the copy (the command's result, then the target's
// bytes against the source's). A missing source is reported and counts as done; false when the
// copy failed, after the error box named the file: the installation stops.
bool CopyCatalogFile(const std::string& relative_path);
// The whole stage, ending with the question whether to start KATALOG.EXE (its "J" calls the
// editor's StartCatalogAtEnd and ends the program; other answers return). The disk count goes into
// the first disk's KATALOG.VLX only when every file arrived; on a hard-disk target the list
// of copied and missing files stays until a key when any file is not there.
void InstallCatalog(const formats::SetupRecord& settings, const EditorHooks& editor);

}  // namespace catalog
