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
// Installs RaiseError as the DOS services' error sink.
void InstallErrorTrap();
// The error box's explanation of a number in the current language (the fallback text when the
// number has none of its own), for a caller that words its own ErrorText around it.
std::string ErrorExplanation(int error_number);
// What is said after the name of a file that was not read because it is no regular file.
const std::string& NotAFileText();

}  // namespace frame
