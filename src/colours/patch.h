// Finding, reading and overwriting a run of bytes inside a file on disk: the colour editor uses
// these to locate a program's colour block by its marker and to patch it in place. Positions are
// 1-based byte positions; 0 means "not found" and makes reading and writing do nothing.
#pragma once

#include <string>

namespace colours {

// File status of FileCheck and FindInFile.
enum FileStatus { kFileOk = 0, kFileNameBlank = 1, kFileOpenFailed = 2, kFileNotRegular = 3 };

// 0 when the file opens for reading, 1 when the name is blank after trimming trailing blanks,
// 2 when opening failed (caught by the armed error trap, so no error box shows), 3 when the name
// stands for something other than a regular file (a FIFO or a device, which is not opened: that
// could wait for ever).
int FileCheck(const std::string& file_name);

// position := 1-based position of the first occurrence of search in the file, 0 when none.
// Returns the file check's status; with a status other than 0 nothing is searched.
int FindInFile(const std::string& file_name, long& position, const std::string& search);

// text := count bytes from position on (fewer at the end of the file); empty when position is 0.
void ReadAt(const std::string& file_name, long position, int count, std::string& text);

// Writes text over the file's bytes from position on; the file keeps its length otherwise.
// Nothing happens when position is 0. Returns false when the write failed (error trapped).
bool WriteAt(const std::string& file_name, long position, const std::string& text);

}  // namespace colours
