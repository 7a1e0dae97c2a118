// What the editor starts in the catalog build: the set-up run of the conversion menu and the
// unattended conversion named on the command line. The program's entry fills them in, so the
// editor and the build stay side by side and meet only through their caller; a run not filled
// in is not started (the editor's tests run without one).
#pragma once

#include <string>

namespace setup {

struct CatalogRuns {
    // The set-up run: mode 1 converts the changed description files, 2 all of them.
    void (*setup_run)(int mode) = nullptr;
    // The description files named on the command line ("" when none), and their conversion,
    // which ends the program.
    std::string (*file_argument)() = nullptr;
    void (*unattended_conversion)(const std::string& file_argument, int scramble_flag) = nullptr;
};

CatalogRuns& Runs();

}  // namespace setup
