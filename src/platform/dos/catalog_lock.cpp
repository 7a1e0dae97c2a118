// The catalog lock: a write lock on the whole of ".<name>.lock" in the program directory, held
// through one descriptor for the whole run. Record locks belong to the process and are not
// inherited by child processes, so an editor or shell started from the program does not keep
// it; closing the descriptor (at the end, or at an exec, by O_CLOEXEC) releases it.
#include "platform/dos/catalog_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/state.h"

namespace dos {

namespace {

int g_lock_fd = -1;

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
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    // The holder may end between the attempt and the question who it is: then try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct flock fl = WholeFile();
        if (::fcntl(fd, F_SETLK, &fl) == 0) {
            g_lock_fd = fd;
            return 0;
        }
        if (errno != EACCES && errno != EAGAIN) break;
        struct flock who = WholeFile();
        if (::fcntl(fd, F_GETLK, &who) == 0 && who.l_type == F_UNLCK) continue;
        ::close(fd);
        return who.l_type != F_UNLCK && who.l_pid > 0 ? who.l_pid : -1;
    }
    ::close(fd);
    return 0;
}

bool HoldsCatalogLock() {
    return g_lock_fd >= 0;
}

void ReleaseCatalogLock() {
    if (g_lock_fd >= 0) ::close(g_lock_fd);
    g_lock_fd = -1;
}

}  // namespace dos
