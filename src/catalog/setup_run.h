// The interactive set-up run started from the editor's conversion menu: the conversion of the
// description files, then the hand-over file and the installation of the catalog.
#pragma once

#include "catalog/install.h"
#include "formats/setup_record.h"

namespace catalog {

// mode 1 converts the changed description files only, 2 all of them; the editor hands over its
// settings and the hooks for its title screen and for starting KATALOG at the end. Returns to
// the editor's menu after a hand-over file that could not be written (the installation is then
// skipped) or after the installation's last question was not answered "J" (a "J" ends the
// program).
void SetupRun(int mode, const formats::SetupRecord& settings, const EditorHooks& editor);

}  // namespace catalog
