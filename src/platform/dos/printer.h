// The printer ports LPT1:-LPT3: from DEVICES.INI ("LPTn: = /path/file" or "LPTn: = |command");
// LPT1: defaults to "|lp" when lp exists. Errors: 27 out of paper, 68 not present, 24 time-out,
// 57 I/O.
#pragma once

#include <cstddef>
#include <string>

namespace dos {

bool PrinterOpen(int port);
// What a printer port does with what it was given: all of it taken (or, for PrinterFinish, the
// command ended), still busy, or failed with the error reported.
enum class PortState { kDone, kBusy, kFailed };
// Sends bytes from position done on, waiting at most wait_ms for the port to take them; done
// grows by what the port took, also when the write fails, so that a retry sends only the rest.
// A port that takes nothing for the printer time-out (30 s) fails with 24; a command that has
// failed (see PrinterFinish) while the pipe is full fails with 25.
PortState PrinterSend(const std::string& bytes, std::size_t& done, int wait_ms);
// Closes the port and waits at most wait_ms for its command to end, kBusy while it runs; a
// command that does not end within the printer time-out fails with 24, one that ends with a
// non-zero status or by a signal with 25.
PortState PrinterFinish(int wait_ms);
// All of bytes, waiting as long as the port takes them; reports the error number when it fails.
bool PrinterWrite(const std::string& bytes);
// Closes the port; its command gets the printer time-out to end and is then ended. False with
// the error reported as PrinterFinish does.
bool PrinterClose();
// Closes the port at once; a command still running is ended with all it started, without an
// error (printing stopped or failed).
void PrinterCancel();
// Tests and DEVICES.INI: "/path/file" or "|command" for LPTn: ("" = not present).
void MapPrinter(int port, const std::string& value);

}  // namespace dos
