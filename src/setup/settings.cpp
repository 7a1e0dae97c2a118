// The one instance of the set-up editor's settings, and its reset for tests.
#include "setup/settings.h"

namespace setup {

namespace {
SetupState g_state;
}

SetupState& S() {
    return g_state;
}

void ResetSetup() {
    g_state = SetupState{};
}

}  // namespace setup
