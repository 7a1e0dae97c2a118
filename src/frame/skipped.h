// The note on description files that a run over TXT\*.TXT leaves out because no DOS listing can
// name them (dos::UnlistedFiles): the conversion and the filter show it, so that no file is
// left out without a word.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/directory.h"

namespace frame {

// The heading in the current language, then the names joined by ", " in lines of at most width
// characters (a name that differs from a listed one only in case followed by "(= LISTED)").
// At most max_lines lines of names; the last then ends with the number of names that did not
// fit. Empty when there is no file.
std::vector<std::string> SkippedNote(const std::vector<dos::UnlistedFile>& files, std::size_t width,
                                     std::size_t max_lines);

}  // namespace frame
