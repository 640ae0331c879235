#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "LineFiles.h"

namespace vantrell {

// An exclusive advisory lock (flock) on a file that several programs rewrite. A rewrite
// puts a new file in place of the old one, so the lock is taken on whatever file the
// path names at that moment: once granted, the path is checked to still name the locked
// file, and the lock is taken again on the new one when it does not. The lock is handed
// over to the new file before it is renamed into place, so it never lapses.
class FileLock {
  public:
    enum class Result { Locked, Missing, Failed };

    explicit FileLock(FileStepGate& gate) : gate_(gate) {}
    ~FileLock() { Release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the file at path, waiting a bounded time for another holder. A missing file
    // gives Missing, unless create is true: then it is created empty and locked (Release
    // removes it again while it is still empty). Failed leaves errno set.
    Result Acquire(const std::string& path, bool create);
    bool Held() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    // The locked file's length in bytes and its permission bits.
    bool Length(std::int64_t& length) const;
    mode_t Mode() const;

    // Before the finished file temp is renamed onto the locked path: locks temp as well.
    bool PrepareHandOver(const std::string& temp);
    // After the rename: the lock now held is the one on the file the path names.
    void CompleteHandOver();
    // The rename failed: the lock on temp is dropped.
    void CancelHandOver();

    void Release();

  private:
    bool WaitForLock(int fd);

    FileStepGate& gate_;
    std::string path_;
    int fd_ = -1;
    int nextFd_ = -1;
    bool created_ = false;
};

}  // namespace vantrell
