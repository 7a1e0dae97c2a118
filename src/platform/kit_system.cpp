// The kit's system queries, answered by the DOS stand-ins.
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/dos/system.h"
#include "screenkit/kit.h"

namespace kit {

std::string GetCurrentDir() {
    return dos::CurrentDir();
}
std::string GetProgramDir() {
    return dos::ProgramDir();
}
std::string GetCurrentDrive() {
    return dos::CurrentDrive();
}
// The letter goes on unchecked and in the case given, and no result comes back. The dos:: prefix
// matters: without it the call would recurse.
void SetDrive(char letter) {
    dos::SetDrive(letter);
}
// The argument is fixed at 0, so callers cannot choose a drive here.
long long GetDiskFree() {
    return dos::DiskFree(0);
}
int GetDosVersion() {
    return dos::DosVersion();
}
int GetMemoryKB() {
    return dos::MemoryKB();
}
int GetCountryCode() {
    return dos::CountryCode();
}
int GetPrinterCount() {
    return dos::PrinterCount();
}
int GetSerialCount() {
    return dos::SerialCount();
}
std::string GetDayName() {
    return dos::DayName();
}

}  // namespace kit
