// The error sink of the DOS stand-ins and the mapping of host errno values onto the DOS error
// numbers that the programs' error box explains (53 file not found, 61 disk full, ...).
#include "platform/dos/errors.h"

#include <cerrno>

#include "platform/dos/state.h"

namespace dos {

// Carries DOS error numbers from the failing operation to the installed sink, through the state
// that State() returns. Failing services call Fail, which either holds the number back in quiet
// mode or passes it to Report, and Report stores it as the last error before the sink runs. The
// path of the file concerned stands in error_file only for the length of that call, so a sink that
// wants the name has to ask for it then.
void SetErrorSink(ErrorSink sink) {
    State().sink = sink;
}

void Report(int dos_error) {
    auto& st = State();
    st.last_error = dos_error;
    if (st.sink) st.sink(dos_error);
}

void Fail(int dos_error) {
    auto& st = State();
    // Quiet mode keeps only the latest number in quiet_error; neither last_error nor the sink sees
    // it.
    if (st.quiet > 0) {
        st.quiet_error = dos_error;
        return;
    }
    // A name already set by ReportReadError wins over the file in hand.
    if (st.error_file.empty() && !st.file_in_hand.empty()) {
        st.error_file = st.file_in_hand;
        Report(dos_error);
        st.error_file.clear();
        return;
    }
    Report(dos_error);
}

void ReportReadError(const std::string& dos_path, int dos_error) {
    if (dos_error != kNotAFile) {
        Fail(dos_error);
        return;
    }
    // Set before Fail, so that Fail finds a name there and leaves it alone.
    auto& st = State();
    st.error_file = dos_path;
    Fail(dos_error);
    st.error_file.clear();
}

int LastError() {
    return State().last_error;
}

int ErrorFromErrno(int e) {
    struct Pair {
        int host;
        DosError dos;
    };
    static const Pair kTable[] = {
        {ENOENT, DosError::FileNotFound},
        {ENOTDIR, DosError::PathNotFound},
        {EEXIST, DosError::FileAlreadyExists},
        {ENOSPC, DosError::DiskFull},
        {EDQUOT, DosError::DiskFull},
        {EFBIG, DosError::DiskFull},
        {EACCES, DosError::PathFileAccessError},
        {EPERM, DosError::PathFileAccessError},
        {EISDIR, DosError::PathFileAccessError},
        {ENOTEMPTY, DosError::PathFileAccessError},
        {EBUSY, DosError::PathFileAccessError},
        {ETXTBSY, DosError::PathFileAccessError},
        {EROFS, DosError::PermissionDenied},
        {EIO, DosError::DeviceIoError},
        {ENAMETOOLONG, DosError::BadFileName},
        {EILSEQ, DosError::BadFileName},
        {ELOOP, DosError::BadFileName},
        {EMFILE, DosError::TooManyFiles},
        {ENFILE, DosError::TooManyFiles},
        {ENOMEM, DosError::OutOfMemory},
        {ENXIO, DosError::DeviceUnavailable},
        {ENODEV, DosError::DeviceUnavailable},
        {ETIMEDOUT, DosError::DeviceTimeout},
        {EAGAIN, DosError::DeviceTimeout},
        {EPIPE, DosError::DeviceFault},
        {EBADF, DosError::BadFileNumber},
        {EINVAL, DosError::IllegalFunctionCall},
        {EXDEV, DosError::PathFileAccessError},
        {ENOMEDIUM, DosError::DiskNotReady},
        {EMEDIUMTYPE, DosError::DiskMediaError},
    };
    // The first match counts; a value not listed, 0 included, gives 57.
    for (const auto& p : kTable)
        if (p.host == e) return Number(p.dos);
    return Number(DosError::DeviceIoError);  // any other host failure
}

}  // namespace dos
