// The interactive set-up run of the editor's main menu: the choice of the conversion mode, then
// the conversion, the hand-over file and the installation of the catalog, in that order.
#pragma once

namespace catbuild {

// Returns to the caller (the editor's main menu) after Escape or "ABBRUCH", after a hand-over
// file that could not be written, or after the installation's last question was not "J".
void SetUpRun();

}  // namespace catbuild
