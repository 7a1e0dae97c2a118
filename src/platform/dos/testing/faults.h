// Faults that tests and fuzz targets inject into the DOS layer, and its printer time-out made
// shorter for them; dos::Reset clears it all. Not for the programs: besides the DOS layer's
// files that keep these settings, only tests and fuzz targets include this header.
#pragma once

#include <string>

namespace dos {

// The next write through WriteFile/AppendFile/WriteAt/PrinterWrite fails with dos_error after after_bytes
// bytes were written (0 = at once). count such writes fail.
void InjectWriteFault(int dos_error, long long after_bytes = 0, int count = 1);
// The same for the next count writes to the file of that name ("RIGON.DAT"); other writes go through.
void InjectWriteFaultOn(const std::string& file_name, int dos_error, long long after_bytes = 0,
                        int count = 1);
// The printer time-out in milliseconds (30000 after Reset), shorter for tests.
void SetPrinterTimeout(int milliseconds);
// The flush at the end of the next write batch fails with dos_error.
void InjectFlushFault(int dos_error);
// The next flush made while a write batch goes on fails with dos_error (0: none fails); pending
// until that flush comes.
void InjectFlushAheadFault(int dos_error);
bool FlushAheadFaultPending();

}  // namespace dos
