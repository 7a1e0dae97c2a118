// Reading a description file for the conversion: only what the coder uses, up to the end of its
// last coded line, so a file of any size costs the memory and the reading of those lines.
#pragma once

#include <string>

#include "platform/dos/file_ref.h"

namespace catalog {

// Reads the description file's text as far as the coder takes it: up to the end of line 5000,
// or to a Ctrl-Z. A file of up to dos::kReadWhole bytes is read whole; a longer one in pieces, where
// the bytes the coder would drop inside a line are dropped already, so a line without an end
// (a file of zeros) takes no memory. CatalogFromText of the text gives the bytes it gives for
// the whole file. length: the file's length. Silent, for any thread: 0, the DOS error, or -1
// for a file only dos::ReadFile reads (a FAT drive).
int ReadDescriptionText(const dos::FileRef& file, std::string& text, std::string& piece, long long& length);

// The piecewise reading of ReadDescriptionText over bytes in memory, for tests: feeds them in
// pieces of piece_size and returns the text kept.
std::string DescriptionTextInPieces(const std::string& bytes, std::size_t piece_size);

}  // namespace catalog
