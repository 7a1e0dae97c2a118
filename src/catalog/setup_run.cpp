// The interactive set-up run: converts the description files with the mask "*", writes the
// hand-over file and installs the catalog; a hand-over file that cannot be written ends the run
// before the installation, which would copy a stale file.
#include "catalog/setup_run.h"

#include "catalog/convert.h"
#include "catalog/handover.h"
#include "catalog/install.h"

namespace catalog {

void SetupRun(int mode, const formats::SetupRecord& settings, const EditorHooks& editor) {
    ConvertDescriptions(mode, "*", settings.ScrambleFlag);
    if (!WriteHandOverFile(settings, editor.TitleScreen)) return;
    InstallCatalog(settings, editor);
}

}  // namespace catalog
