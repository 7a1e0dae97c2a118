// File attributes (DOS bits: 1 read-only, 2 hidden, 4 system, 32 archive). Archive counts as set
// when the file is new or changed since its attributes were last written.
#pragma once

#include <string>

namespace dos {

bool GetAttributes(const std::string& dos_path, int& attributes);
bool SetAttributes(const std::string& dos_path, int attributes);

}  // namespace dos
