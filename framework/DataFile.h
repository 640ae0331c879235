#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace vantrell {

class Services;

enum class DataFileMode { None, Write, Read, Append, Random, Binary };

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// An open data file, in place of a file number: the stream, the mode word's meaning
// and, for fixed-length records, their length. Closed by Close or when dropped.
struct DataFile {
    std::unique_ptr<std::FILE, FileCloser> file;
    DataFileMode mode = DataFileMode::None;
    int recordLength = 0;

    bool IsOpen() const { return file != nullptr; }
    void Close() { file.reset(); }
};

// OpenDataFile's status besides 0 and the file-system error numbers.
constexpr int kReplaceDeclined = -1;
constexpr int kBadFileName = 9901;

// True when path is not empty and holds none of * [ ] + = | ; < > ? \ and no NUL.
// The folder separator "/" and the colon are allowed.
bool IsValidFileName(const std::string& path);

// Opens path by a mode word, compared without regard to case: "REPLACEFILE", "WRITE",
// "OUTPUT" (writing, replacing any content), "READFILE", "READ", "INPUT" (reading),
// "APPEND", "RANDOM" (records of recordLength bytes) or "BINARY". With confirm
// "CONFIRM", replacing an existing file asks the user first. status: 0 when open,
// kReplaceDeclined, kBadFileName, or the number of the error met while opening.
// Any other mode word is a programming error and ends the program.
DataFile OpenDataFile(Services& services, const std::string& path, const std::string& mode,
                      int recordLength, const std::string& confirm, int& status);

// The next line of a file open for reading; a line ends at CR LF or a lone CR, a lone
// LF is part of it. False at the end of the file or on an error.
bool ReadDataLine(DataFile& file, std::string& line);
// line followed by CR LF.
bool WriteDataLine(DataFile& file, const std::string& line);

}  // namespace vantrell
