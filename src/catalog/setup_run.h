// The interactive set-up run started from the editor's conversion menu: the conversion of the
// description files, then the hand-over file and the installation of the catalog.
#pragma once

namespace catalog {

// mode 1 converts the changed description files only, 2 all of them. Returns to the editor's
// menu after a hand-over file that could not be written (the installation is then skipped) or
// after the installation's last question was not answered "J" (a "J" ends the program).
void SetupRun(int mode, int scramble_flag);

}  // namespace catalog
