// The error sink of the DOS stand-ins and the mapping of host errno values onto the DOS error
// numbers that the programs' error box explains (53 file not found, 61 disk full, ...).
#include "platform/dos/errors.h"

#include <cerrno>

#include "platform/dos/state.h"

namespace dos {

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
    if (st.quiet > 0) {
        st.quiet_error = dos_error;
        return;
    }
    Report(dos_error);
}

int LastError() {
    return State().last_error;
}

int ErrorFromErrno(int e) {
    struct Pair {
        int host, dos;
    };
    static const Pair kTable[] = {
        {ENOENT, 53}, {ENOTDIR, 76}, {EEXIST, 58},       {ENOSPC, 61},    {EDQUOT, 61},    {EFBIG, 61},
        {EACCES, 75}, {EPERM, 75},   {EISDIR, 75},       {ENOTEMPTY, 75}, {EBUSY, 75},     {ETXTBSY, 75},
        {EROFS, 70},  {EIO, 57},     {ENAMETOOLONG, 64}, {EILSEQ, 64},    {ELOOP, 64},     {EMFILE, 67},
        {ENFILE, 67}, {ENOMEM, 7},   {ENXIO, 68},        {ENODEV, 68},    {ETIMEDOUT, 24}, {EAGAIN, 24},
        {EPIPE, 25},  {EBADF, 52},   {EINVAL, 5},        {EXDEV, 75},     {ENOMEDIUM, 71}, {EMEDIUMTYPE, 72},
    };
    for (const auto& p : kTable)
        if (p.host == e) return p.dos;
    return 57;  // any other host failure: device I/O error
}

}  // namespace dos
