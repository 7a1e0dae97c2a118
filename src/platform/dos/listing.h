// Directory entries together with their host paths, for the in-process DOS commands.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/directory.h"

namespace dos {

struct HostEntry {
    DirEntry entry;
    std::string host;
};

// Entries of a DOS pattern (a directory alone means all its files); returns 0 or the DOS
// error of the directory part. dir_host receives the host directory searched; unlisted, when
// given, the files the listing leaves out (see UnlistedFiles).
int ListHost(const std::string& dos_pattern, std::vector<HostEntry>& out, std::string* dir_host,
             std::vector<UnlistedFile>* unlisted = nullptr);

}  // namespace dos
