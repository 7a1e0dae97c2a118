// The DOS layer's errors. Everything in platform/dos speaks DOS error numbers (53 file not
// found, 61 disk full, 71 drive not ready, ...; named in dos_error.h).
//
// Failure convention: an operation that fails hands its DOS error number to the error sink
// (the frame installs its error trap there) and then returns false / -1 / an empty result, so
// the caller goes on with its next statement. Queries documented as "silent" never report.
#pragma once

#include <string>

#include "platform/dos/dos_error.h"

namespace dos {

using ErrorSink = void (*)(int dos_error);
void SetErrorSink(ErrorSink sink);  // nullptr: errors are only remembered
void Report(int dos_error);         // hands an error to the sink
inline void Report(DosError e) {
    Report(Number(e));
}
int LastError();                     // number of the last reported error, 0 if none
int ErrorFromErrno(int host_errno);  // ENOENT 53, ENOTDIR 76, EEXIST 58, ENOSPC 61, EACCES 75,
                                     // EROFS 70, EIO 57, ...
// Only regular files are read as data: a FIFO, a device or a link to one is refused with this
// error (bad file mode), reported with the file's name.
inline constexpr int kNotAFile = Number(DosError::BadFileMode);
// While the sink handles an error about a named file: its DOS path ("" otherwise).
std::string ErrorFile();
// Reports a read's error as the reading forms do, and for the callers of the silent reads
// (ReadFileSilently, ReadFileInPieces): a file refused as no data is named while the sink handles it.
void ReportReadError(const std::string& dos_path, int dos_error);

}  // namespace dos
