// One instance of each program writes a catalog directory at a time. At start the program takes
// the catalog's lock; when another live instance holds it, a box says so (and which process)
// and the vendor chooses to wait until it is free or to go on without writing. Only the holder
// clears what earlier runs of the program left behind.
#pragma once

#include <string>

namespace frame {

// Start-up, after the tables are filled: takes the lock of the program called name ("rigon"),
// asking when it is held; then, holding it, removes this program's leftover temporary files.
void TakeCatalog(const std::string& name);
// True when this instance saves nothing into the catalog: it runs from a floppy disk, or
// another instance holds the catalog.
bool SavesNothing();
// When another instance holds the catalog: says in a box that nothing is written, and true.
bool RefusedInUse();
// The reason in one line, for a work box.
const std::string& InUseText();

}  // namespace frame
