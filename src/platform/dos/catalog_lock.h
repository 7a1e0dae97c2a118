// One instance of a program writes a catalog directory at a time. The lock is an advisory
// record lock (fcntl) on a hidden file in the program directory: the system drops it when the
// process ends, however it ends, so a lock left by a crash never blocks anyone.
#pragma once

#include <string>

namespace dos {

// Tries to take the lock of the program called name ("rigon") in the program directory.
// 0: taken, or no lock can be had there (a folder that cannot be written, a file system without
// locks), where nothing can be written anyway; else the process id of the live instance that
// holds it, -1 when that cannot be told.
int TakeCatalogLock(const std::string& name);
bool HoldsCatalogLock();
void ReleaseCatalogLock();

}  // namespace dos
