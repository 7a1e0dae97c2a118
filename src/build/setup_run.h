// The interactive set-up run started from the editor's conversion menu: the conversion of the
// description files, then the steps that make the catalog from them.
#pragma once

namespace catbuild {

// mode 1 converts the changed description files only, 2 all of them.
void SetupRun(int mode, int scramble_flag);

}  // namespace catbuild
