// Handing the terminal to a child process and taking it back, for the DOS shell and the start
// of another program.
#include "platform/console/console.h"
#include "platform/screen/screen.h"
#include "screenkit/kit.h"

namespace kit {

void SuspendForChild() {
    if (console::Console* c = console::Current()) {
        c->Show(screen::Current());
        c->Suspend();
    }
}

void ResumeAfterChild() {
    if (console::Console* c = console::Current()) c->Resume();
}

}  // namespace kit
