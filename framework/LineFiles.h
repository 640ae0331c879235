#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// Every system call that the section-file code makes on the main path passes here
// first. A test installs a hook that makes step N fail (return false) or ends the
// process at step N, to prove that no failure and no kill loses a file.
class FileStepGate {
  public:
    using Hook = std::function<bool(int step)>;

    void SetHook(Hook hook) {
        hook_ = std::move(hook);
        step_ = 0;
    }
    // False when the hook refuses this step; errno is then what the hook set, or EIO.
    bool Pass();

  private:
    Hook hook_;
    int step_ = 0;
};

// Reads a file line by line through a large buffer. A line ends at CR LF or at a
// lone CR; a lone LF is part of the line. Text after the last line end is a line.
class LineReader {
  public:
    explicit LineReader(FileStepGate& gate) : gate_(gate) {}
    ~LineReader() { Close(); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool Open(const std::string& path);
    bool IsOpen() const { return fd_ >= 0; }
    // The length of the open file in bytes.
    bool Size(std::int64_t& size) const;
    // The next line without its end; false at the end of the file or on an error.
    bool Next(std::string& line);
    // The bytes not read yet, one buffer at a time; false at the end or on an error.
    bool NextChunk(std::string_view& chunk);
    // Back to the first line.
    bool Rewind();
    // The position in the file of the first byte of the line Next returned last.
    std::int64_t LineStart() const { return lineStart_; }
    // Makes the line that starts at offset the next one Next returns; false when no line
    // starts there (the file changed since the offset was taken).
    bool SeekLine(std::int64_t offset);
    // True after a read error (as opposed to the end of the file).
    bool Failed() const { return failed_; }
    void Close();

  private:
    bool Fill();

    FileStepGate& gate_;
    int fd_ = -1;
    // Reads start small and grow, so that reading one short section of a large file
    // costs little.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t readSize_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::int64_t bufferStart_ = 0;  // the file position of buffer_[0]
    std::int64_t lineStart_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
    bool skipLineFeed_ = false;  // the last line ended at a CR: a LF right after it belongs to it
};

// Writes a new file through a large buffer; lines end with CR LF.
class LineWriter {
  public:
    explicit LineWriter(FileStepGate& gate) : gate_(gate) {}
    ~LineWriter() { Abandon(); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Creates a new file; fails with EEXIST when something of that name exists.
    bool Create(const std::string& path);
    // Gives the file these permission bits (those of the file it will replace).
    bool SetMode(unsigned mode);
    bool IsOpen() const { return fd_ >= 0; }
    bool WriteLine(std::string_view line);
    bool WriteRaw(std::string_view bytes);
    std::int64_t BytesWritten() const { return written_; }
    // True when nothing was written or the bytes end with CR LF or a lone CR.
    bool EndsAtLineEnd() const;
    // Writes what is buffered, flushes it to the disk and closes the file.
    bool Finish();
    // Closes the file without flushing; the caller removes it.
    void Abandon();

  private:
    bool Drain();

    FileStepGate& gate_;
    int fd_ = -1;
    std::string buffer_;
    std::int64_t written_ = 0;
    char last_[2] = {0, 0};
};

// Puts the finished file temp in place of target in one step (the old file stays
// whole until then), then flushes the folder so that the new name is on the disk too.
bool ReplaceFile(const std::string& temp, const std::string& target, FileStepGate& gate);

// Puts the finished file temp at target where no file is (another program may have
// made one meanwhile: then nothing is changed and errno is EEXIST), and flushes the
// folder.
bool PlaceNewFile(const std::string& temp, const std::string& target, FileStepGate& gate);

}  // namespace vantrell
