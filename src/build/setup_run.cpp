// The interactive set-up run: converts the description files with the mask "*"; the catalog
// hand-over file and the installation of the catalog go on from here once they exist.
#include "build/setup_run.h"

#include "build/convert.h"

namespace catbuild {

void SetupRun(int mode, int scramble_flag) {
    ConvertDescriptions(mode, "*", scramble_flag);
    // Next steps of the run: writing the hand-over file and installing the catalog.
}

}  // namespace catbuild
