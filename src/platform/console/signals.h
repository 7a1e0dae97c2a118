// Signals that end the program. A hang-up (the terminal closed) and a request to terminate only
// leave a note: the key wait and the work loops ask for it and leave through the program's
// normal end, so that what the user had is saved and a file being written is finished first.
// An interrupt or quit from outside ends the program at once, after the terminal is given back.
#pragma once

#include <termios.h>

#include <string>

namespace console {

// Takes over SIGHUP and SIGTERM, except one that the program was started with ignored (nohup,
// trap '' HUP): that stays ignored. Call it before and after a backend sets the terminal up;
// what was ignored is taken from the first call.
void CatchQuitSignals();
// The hang-up or terminate signal that came (its number), 0 while none did.
int QuitSignal();
void ResetQuitSignal();  // tests

// What SIGINT and SIGQUIT give back before they end the program: the bytes written to the
// terminal (they undo what a backend sent) and the modes the terminal had at the start. The
// modes are set back only when `modes` is not null. Replaces what was set before.
void GiveBackOnInterrupt(const std::string& bytes, const termios* modes);
void StopGivingBack();  // the terminal is back in its own state

}  // namespace console
