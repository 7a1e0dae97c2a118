// The catalog lock: a write lock on the whole of ".<name>.lock" in the program directory, held
// through one descriptor for the whole run. Record locks belong to the process and are not
// inherited by child processes, so an editor or shell started from the program does not keep
// it; closing the descriptor (at the end, or at an exec, by O_CLOEXEC) releases it.
#include "platform/dos/catalog_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/dos/state.h"
#include "platform/dos/unique_fd.h"

namespace dos {

namespace {

UniqueFd g_lock_fd;

struct flock WholeFile() {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return fl;
}

}  // namespace

int TakeCatalogLock(const std::string& name) {
    ReleaseCatalogLock();
    const std::string path = State().program_dir_host + "." + name + ".lock";
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.IsOpen()) return 0;
    // The holder may end between the attempt and the question who it is: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock fl = WholeFile();
        if (::fcntl(fd.Get(), F_SETLK, &fl) == 0) {
            g_lock_fd = std::move(fd);
            return 0;
        }
        if (errno != EACCES && errno != EAGAIN) break;
        struct flock who = WholeFile();
        if (::fcntl(fd.Get(), F_GETLK, &who) == 0 && who.l_type == F_UNLCK) continue;
        return who.l_type != F_UNLCK && who.l_pid > 0 ? who.l_pid : -1;
    }
    return 0;
}

bool HoldsCatalogLock() {
    return g_lock_fd.IsOpen();
}

void ReleaseCatalogLock() {
    g_lock_fd.Reset();
}

}  // namespace dos
