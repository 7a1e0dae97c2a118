// A host file descriptor with one owner, closed when the owner goes, so that no way out of a
// function leaves a descriptor open. Internal to platform/dos; free of host headers, so that a
// header that keeps a descriptor (file_stream.h) can be read above the platform.
#pragma once

namespace dos {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes the descriptor held (a failed close is not asked about) and takes fd.
    void Reset(int fd = -1);
    // Closes now, for a caller that must know: a write's last error (a full disk over NFS, a
    // delayed I/O error) may show only here. False with errno set when the close failed.
    bool Close();

  private:
    int fd_ = -1;
};

}  // namespace dos
