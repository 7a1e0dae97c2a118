// The DOS error numbers by name. The numbers are those of the run-time error table that the
// programs' error box explains (53 file not found, 61 disk full, ...); they are what the error
// trap stores and what the user reads, so each name keeps its number.
#pragma once

namespace dos {

enum class DosError : int {
    None = 0,
    NoExplanation = 1,
    SyntaxError = 2,
    OutOfData = 4,
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DuplicateDefinition = 10,
    DivisionByZero = 11,
    OutOfStringSpace = 14,
    StringTooLong = 15,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    InternalError = 51,
    BadFileNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    BadRecordNumber = 63,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    ComBufferOverflow = 69,
    PermissionDenied = 70,  // write-protected disk
    DiskNotReady = 71,      // also: a drive letter that is not mapped
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The number as the error trap and the error box use it.
constexpr int Number(DosError e) {
    return static_cast<int>(e);
}
// A number held as an int (the trap's, a helper's result) compared with a name: err == DosError::DiskFull.
constexpr bool operator==(int number, DosError e) {
    return number == Number(e);
}

}  // namespace dos
