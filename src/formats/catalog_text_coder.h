// Coding a whole description file into the bytes of its catalog file in one pass, without a
// string per line: the same bytes as cleaning, packing and joining its lines one by one
// (CleanLine, PackLine, CatalogBytes).
#pragma once

#include <cstddef>
#include <string>

namespace formats {

inline constexpr int kMaxDescriptionLines = 5000;  // lines after these are not read

// A description file's bytes (a Ctrl-Z ends them) coded in one pass without a string per line:
// each line cleaned and run-length coded, at most kMaxDescriptionLines, the same bytes as
// CatalogBytes of the lines coded one by one; returns the number of records.
long CatalogFromText(const std::string& text, bool scrambled, std::string& bytes);

namespace detail {
// The ways of substituting bytes in place (0 pair table, 1 byte permutes of 64 bytes) and how
// many of them this processor can run; the coder takes the last. For tests.
int SubstitutionPaths();
void SubstituteWith(int path, char* p, std::size_t n);
}  // namespace detail

}  // namespace formats
