/*
 * Buffered line reading and writing over raw file descriptors for the section files, plus the
 * steps that put a finished temporary file in place. The main system calls first ask
 * FileStepGate::Pass, so a test hook can fail any counted step. LineReader records where each line
 * starts so that SeekLine can return there later. LineWriter keeps its last two bytes for
 * EndsAtLineEnd. A written file is fsynced before ReplaceFile or PlaceNewFile renames it.
 */
#include "LineFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vantrell {

namespace {

constexpr std::size_t kBufferSize = 128 * 1024;
constexpr std::size_t kFirstReadSize = 4 * 1024;
constexpr std::string_view kLineEnd = "\r\n";

// Folder to open for the flush: "." for a bare name, "/" for a file at the root; "a/b.ini" gives
// "a".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool FileStepGate::Pass() {
    ++step_;
    if (!hook_) {
        return true;
    }
    // errno is cleared so that a hook's own errno survives a refusal, a refusal that leaves it 0
    // becomes EIO, and a passed step restores the caller's errno.
    const int saved = errno;
    errno = 0;
    if (!hook_(step_)) {
        if (errno == 0) {
            errno = EIO;
        }
        return false;
    }
    errno = saved;
    return true;
}

bool LineReader::Open(const std::string& path) {
    Close();
    failed_ = false;
    if (!gate_.Pass()) {
        return false;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        return false;
    }
    readSize_ = kFirstReadSize;
    pos_ = end_ = 0;
    bufferStart_ = lineStart_ = 0;
    atEnd_ = false;
    skipLineFeed_ = false;
    return true;
}

bool LineReader::Size(std::int64_t& size) const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        return false;
    }
    size = info.st_size;
    return true;
}

bool LineReader::Fill() {
    if (atEnd_ || failed_ || fd_ < 0) {
        failed_ = failed_ || fd_ < 0;
        return false;
    }
    if (!gate_.Pass()) {
        failed_ = true;
        return false;
    }
    if (capacity_ < readSize_) {
        // Everything in the buffer has been used: it can be replaced by a larger one.
        buffer_ = std::make_unique_for_overwrite<char[]>(readSize_);
        capacity_ = readSize_;
    }
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.get(), readSize_);
    } while (got < 0 && errno == EINTR);
    // Read sizes run 4 KiB, 8, 16 and so on, capped at 128 KiB.
    readSize_ = std::min(readSize_ * 2, kBufferSize);
    if (got < 0) {
        failed_ = true;
        return false;
    }
    // Fill runs only once the buffer is used up, so adding end_ keeps bufferStart_ at the file
    // offset of buffer_[0].
    bufferStart_ += static_cast<std::int64_t>(end_);
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    atEnd_ = got == 0;
    return !atEnd_;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    bool started = false;
    for (;;) {
        if (pos_ == end_ && !Fill()) {
            // At the end, text collected without a CR is still a line unless the read failed.
            return started && !failed_;
        }
        // A LF after the CR that ended the last line is dropped, even when a refill came between
        // them.
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        if (!started) {
            lineStart_ = bufferStart_ + static_cast<std::int64_t>(pos_);
            started = true;
        }
        const char* begin = buffer_.get() + pos_;
        // Only CR ends a line: "ab\ncd\r\n" gives "ab\ncd".
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', end_ - pos_));
        if (cr == nullptr) {
            line.append(begin, end_ - pos_);
            pos_ = end_;
            continue;
        }
        line.append(begin, static_cast<std::size_t>(cr - begin));
        pos_ += static_cast<std::size_t>(cr - begin) + 1;
        skipLineFeed_ = true;
        return true;
    }
}

bool LineReader::NextChunk(std::string_view& chunk) {
    if (pos_ == end_ && !Fill()) {
        return false;
    }
    // The view points into buffer_ and holds only until the next Fill. A pending LF is not
    // skipped, so it comes out in the chunk.
    chunk = std::string_view(buffer_.get() + pos_, end_ - pos_);
    pos_ = end_;
    skipLineFeed_ = false;
    return true;
}

bool LineReader::Rewind() {
    return SeekLine(0);
}

bool LineReader::SeekLine(std::int64_t offset) {
    if (fd_ < 0 || offset < 0 || !gate_.Pass()) {
        failed_ = true;
        return false;
    }
    // A line starts at the file's start, after a CR, or after a CR LF (a lone LF is
    // inside a line).
    char before[2] = {0, 0};
    // Up to two bytes before offset are read, right-aligned: offset 1 reads one byte into
    // before[1] and leaves before[0] 0.
    const std::int64_t back = offset < 2 ? offset : 2;
    if (back > 0 &&
        ::pread(fd_, before + 2 - back, static_cast<std::size_t>(back), offset - back) != back) {
        return false;
    }
    const bool lineStartsThere =
        back == 0 || before[1] == '\r' || (before[1] == '\n' && before[0] == '\r');
    if (!lineStartsThere) {
        return false;
    }
    if (::lseek(fd_, offset, SEEK_SET) != offset) {
        failed_ = true;
        return false;
    }
    // The old buffer is dropped and reads restart small from offset.
    pos_ = end_ = 0;
    readSize_ = kFirstReadSize;
    bufferStart_ = lineStart_ = offset;
    atEnd_ = false;
    failed_ = false;
    skipLineFeed_ = false;
    return true;
}

void LineReader::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    pos_ = end_ = 0;
    bufferStart_ = lineStart_ = 0;
    atEnd_ = false;
    skipLineFeed_ = false;
}

bool LineWriter::Create(const std::string& path) {
    Abandon();
    written_ = 0;
    last_[0] = last_[1] = 0;
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    if (!gate_.Pass()) {
        return false;
    }
    // O_EXCL fails on any existing name and O_NOFOLLOW refuses a link. The umask reduces 0666
    // until SetMode applies the target's bits.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return fd_ >= 0;
}

bool LineWriter::SetMode(unsigned mode) {
    return fd_ >= 0 && gate_.Pass() && ::fchmod(fd_, static_cast<mode_t>(mode)) == 0;
}

bool LineWriter::WriteRaw(std::string_view bytes) {
    if (fd_ < 0) {
        return false;
    }
    if (!bytes.empty()) {
        // A one-byte write moves the previous last byte into last_[0].
        if (bytes.size() >= 2) {
            last_[0] = bytes[bytes.size() - 2];
        } else {
            last_[0] = last_[1];
        }
        last_[1] = bytes.back();
    }
    written_ += static_cast<std::int64_t>(bytes.size());
    // Buffered bytes go out first when these would overflow the buffer. A block of kBufferSize or
    // more is then written at once after them, so order holds.
    if (buffer_.size() + bytes.size() > kBufferSize && !Drain()) {
        return false;
    }
    if (bytes.size() >= kBufferSize) {
        buffer_.assign(bytes);
        return Drain();
    }
    buffer_.append(bytes);
    return true;
}

bool LineWriter::WriteLine(std::string_view line) {
    return WriteRaw(line) && WriteRaw(kLineEnd);
}

bool LineWriter::EndsAtLineEnd() const {
    return written_ == 0 || last_[1] == '\r' || (last_[0] == '\r' && last_[1] == '\n');
}

bool LineWriter::Drain() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        if (!gate_.Pass()) {
            return false;
        }
        // write may take fewer bytes than asked, so the loop resumes at done and retries after
        // EINTR.
        const ssize_t put = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    buffer_.clear();
    return true;
}

bool LineWriter::Finish() {
    // The data reaches the disk before a rename can show it. fd_ is cleared before close so that
    // Abandon cannot close it again.
    if (fd_ < 0 || !Drain() || !gate_.Pass() || ::fsync(fd_) != 0 || !gate_.Pass()) {
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

void LineWriter::Abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    buffer_.clear();
}

namespace {

// The new file is in place; failing to flush the folder only weakens how soon the new
// name is on the disk, so it is not reported.
void FlushFolderOf(const std::string& target, FileStepGate& gate) {
    if (gate.Pass()) {
        const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            if (gate.Pass()) {
                ::fsync(folder);
            }
            ::close(folder);
        }
    }
}

}  // namespace

bool ReplaceFile(const std::string& temp, const std::string& target, FileStepGate& gate) {
    // rename swaps target in one step, and on failure target is untouched.
    if (!gate.Pass() || std::rename(temp.c_str(), target.c_str()) != 0) {
        return false;
    }
    FlushFolderOf(target, gate);
    return true;
}

bool PlaceNewFile(const std::string& temp, const std::string& target, FileStepGate& gate) {
    if (!gate.Pass()) {
        return false;
    }
    // RENAME_NOREPLACE fails with EEXIST when target exists. EINVAL or ENOSYS means the flag is
    // not supported there.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) {
            return false;
        }
        // A file system without that rename: a second name for the file, then the
        // temporary name goes.
        if (::link(temp.c_str(), target.c_str()) != 0) {
            // link also fails with EEXIST when target exists, so the fallback never replaces a
            // file either.
            return false;
        }
        ::unlink(temp.c_str());
    }
    FlushFolderOf(target, gate);
    return true;
}

}  // namespace vantrell
