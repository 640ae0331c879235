#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace vantrell {

namespace {

// A writer holds the lock only while it copies one file and flushes it to the disk; a
// holder that keeps it longer than this is stuck, and the rewrite fails instead of
// freezing the program.
constexpr auto kLongestWait = std::chrono::seconds(10);
// How often the path may turn out to name a new file before giving up.
constexpr int kMostRetries = 1000;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void CloseKeepingErrno(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

}  // namespace

FileLock::Result FileLock::Acquire(const std::string& path, bool create) {
    Release();
    for (int attempt = 0; attempt < kMostRetries; ++attempt) {
        if (!gate_.Pass()) {
            return Result::Failed;
        }
        bool created = false;
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            if (!create) {
                return Result::Missing;
            }
            fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST) {
                continue;  // another program made it meanwhile: lock that one
            }
            created = fd >= 0;
        }
        if (fd < 0) {
            return Result::Failed;
        }
        struct stat locked {};
        if (::fstat(fd, &locked) != 0) {
            CloseKeepingErrno(fd);
            return Result::Failed;
        }
        if (!S_ISREG(locked.st_mode)) {
            ::close(fd);
            errno = EISDIR;
            return Result::Failed;
        }
        if (!WaitForLock(fd)) {
            // A file made here and still locked by someone else is theirs to fill.
            CloseKeepingErrno(fd);
            return Result::Failed;
        }
        struct stat named {};
        if (::stat(path.c_str(), &named) == 0 && SameFile(locked, named)) {
            fd_ = fd;
            path_ = path;
            created_ = created;
            return Result::Locked;
        }
        // The file was replaced (or removed) while this program waited: lock the new one.
        ::close(fd);
    }
    errno = EAGAIN;
    return Result::Failed;
}

bool FileLock::WaitForLock(int fd) {
    if (!gate_.Pass()) {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

bool FileLock::Length(std::int64_t& length) const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return false;
    }
    length = info.st_size;
    return true;
}

mode_t FileLock::Mode() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return 0666;
    }
    return info.st_mode & 07777;
}

bool FileLock::PrepareHandOver(const std::string& temp) {
    CancelHandOver();
    if (fd_ < 0) {
        return true;
    }
    nextFd_ = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (nextFd_ < 0) {
        return false;
    }
    // Nobody else knows the new file yet, so the lock is granted at once.
    if (::flock(nextFd_, LOCK_EX | LOCK_NB) != 0) {
        CancelHandOver();
        return false;
    }
    return true;
}

void FileLock::CompleteHandOver() {
    if (nextFd_ < 0) {
        return;
    }
    ::close(fd_);
    fd_ = nextFd_;
    nextFd_ = -1;
    created_ = false;
}

void FileLock::CancelHandOver() {
    if (nextFd_ >= 0) {
        CloseKeepingErrno(nextFd_);
        nextFd_ = -1;
    }
}

void FileLock::Release() {
    CancelHandOver();
    if (fd_ < 0) {
        return;
    }
    // A file made only to be locked and never written is removed again, while the lock
    // still keeps every other writer out.
    std::int64_t length = 0;
    struct stat named {};
    struct stat locked {};
    if (created_ && Length(length) && length == 0 && ::fstat(fd_, &locked) == 0 &&
        ::stat(path_.c_str(), &named) == 0 && SameFile(locked, named)) {
        ::unlink(path_.c_str());
    }
    CloseKeepingErrno(fd_);
    fd_ = -1;
    created_ = false;
    path_.clear();
}

}  // namespace vantrell
