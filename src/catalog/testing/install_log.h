// What the installation printed, for tests that follow its course line by line. Not for the
// programs: besides install.cpp, which keeps the lines, only tests and fuzz targets include this
// header.
#pragma once

#include <string>
#include <vector>

namespace catalog {

// The lines InstallCatalog printed in its last run, in order (each run starts the list afresh).
const std::vector<std::string>& PrintedLines();

}  // namespace catalog
