// The error trap: every run-time error of a program lands in RaiseError. With the trap armed
// (ErrorTrap = -1) the number is stored silently; otherwise the run-time error box shows it.
// Either way the caller goes on with its next statement.
#pragma once

#include <string>

#include "platform/dos/dos_error.h"

namespace frame {

void RaiseError(int error_number);
inline void RaiseError(dos::DosError e) {
    RaiseError(dos::Number(e));
}
// The error's explanation from the message table in the current language ("DATEI NICHT
// GEFUNDEN" for 53), the stand-in text for a number without one.
std::string ErrorExplanation(int error_number);
// Arms the trap (ErrorTrap := -1).
void ArmTrap();
// True when the trap caught an error since it was armed.
bool TrapCaught();
// Arms the trap for as long as it lives, so that a failure inside is kept for the caller
// rather than shown in the error box, and then gives the trap back as it found it: a caller's
// armed trap, or the number it caught, survives. With kShown the trap is idle instead, so that
// failures inside show their box even when a caller had armed it. The trap catches one error:
// after a failure the next one inside the scope shows its box.
class TrapScope {
  public:
    enum Mode { kArmed, kShown };
    explicit TrapScope(Mode mode = kArmed);
    ~TrapScope();
    TrapScope(const TrapScope&) = delete;
    TrapScope& operator=(const TrapScope&) = delete;
    // The error number caught since the scope began, 0 when none.
    int Caught() const;

  private:
    int saved_;
};
// Installs RaiseError as the DOS services' error sink.
void InstallErrorTrap();
// What is said after the name of a file that was not read because it is no regular file.
const std::string& NotAFileText();

}  // namespace frame
