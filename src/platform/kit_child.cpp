// Handing the terminal to a child process and taking it back, for the DOS shell and the start
// of another program.
#include "platform/console/console.h"
#include "platform/kit_state.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

void SuspendForChild() {
    if (console::Console* c = console::Current()) {
        c->Show(screen::Current());
        c->Suspend();
    }
}

// The child may have changed the terminal's size, so the row count is read anew.
void ResumeAfterChild() {
    if (console::Console* c = console::Current()) {
        c->Resume();
        State().terminal_rows = c->TerminalRows();
    }
}

}  // namespace kit
