// Closing the descriptor a UniqueFd owns.
#include "platform/dos/unique_fd.h"

#include <unistd.h>

namespace dos {

void UniqueFd::Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

bool UniqueFd::Close() {
    const int fd = Release();
    return fd < 0 || ::close(fd) == 0;
}

}  // namespace dos
