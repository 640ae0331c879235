/*
 * Opens, reads and writes the games' data files by mode words, turning file-system failures into
 * the numbered errors the games report. OpenDataFile checks the name and maps the mode word to a
 * DataFileMode and an fopen mode. It can ask before replacing an existing file, and it reports any
 * failure through status rather than by throwing. ReadDataLine and WriteDataLine work on the
 * resulting DataFile with CR LF line ends.
 */
#include "DataFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "Files.h"
#include "Services.h"
#include "Text.h"

namespace vantrell {

namespace {

struct ModeWord {
    const char* word;
    DataFileMode mode;
};

// Several words share a mode; lookup is an exact match on the upper-cased word, so the order of
// the entries does not matter.
constexpr ModeWord kModeWords[] = {
    {"REPLACEFILE", DataFileMode::Write}, {"WRITE", DataFileMode::Write},
    {"OUTPUT", DataFileMode::Write},      {"READFILE", DataFileMode::Read},
    {"READ", DataFileMode::Read},         {"INPUT", DataFileMode::Read},
    {"APPEND", DataFileMode::Append},     {"RANDOM", DataFileMode::Random},
    {"BINARY", DataFileMode::Binary},
};

// The file-system errors by the numbers the games report them with.
struct ErrorNumber {
    int error;
    int number;
};

constexpr int kPathFileAccessError = 75;
constexpr int kPathNotFound = 76;

// Searched in order by ErrorNumberFor; an errno missing here falls back to kPathFileAccessError
// (75).
constexpr ErrorNumber kErrorNumbers[] = {
    {ENOENT, 53},              // File not found
    {ENOTDIR, kPathNotFound},  // Path not found
    {EACCES, 70},              // Permission denied
    {EPERM, 70},               // Permission denied
    {EROFS, 70},               // Permission denied
    {EISDIR, kPathFileAccessError},
    {EMFILE, 67},        // Too many files
    {ENFILE, 67},        // Too many files
    {ENOSPC, 61},        // Disk full
    {ENAMETOOLONG, 52},  // Bad file name or number
};

// The explicit length 12 keeps the trailing NUL inside the view, so a path with an embedded NUL is
// refused as well.
constexpr std::string_view kForbiddenCharacters("*[]+=|;<>?\\\0", 12);

bool FolderExists(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

// ENOENT becomes Path not found (76) instead of File not found (53) when the part before the last
// separator names no folder; a path with no separator, or one only at its start, stays 53.
int ErrorNumberFor(int error, const std::string& path) {
    if (error == ENOENT) {
        const std::size_t slash = path.rfind(kPathSeparator);
        if (slash != std::string::npos && slash > 0 && !FolderExists(path.substr(0, slash))) {
            return kPathNotFound;
        }
    }
    for (const ErrorNumber& entry : kErrorNumbers) {
        if (entry.error == error) {
            return entry.number;
        }
    }
    return kPathFileAccessError;
}

// exists matters only for Random and Binary: "r+b" keeps an existing file's bytes, where "w+b"
// would empty it.
const char* OpenMode(DataFileMode mode, bool exists) {
    switch (mode) {
        case DataFileMode::Write:
            return "wb";
        case DataFileMode::Read:
            return "rb";
        case DataFileMode::Append:
            return "ab";
        default:
            // Record and byte access read and write, creating the file when missing.
            return exists ? "r+b" : "w+b";
    }
}

}  // namespace

bool IsValidFileName(const std::string& path) {
    return !path.empty() && path.find_first_of(kForbiddenCharacters) == std::string::npos;
}

DataFile OpenDataFile(Services& services, const std::string& path, const std::string& mode,
                      int recordLength, const std::string& confirm, int& status) {
    status = 0;
    DataFile opened;
    if (!IsValidFileName(path)) {
        status = kBadFileName;
        return opened;
    }
    const std::string word = UpperCase(mode);
    const auto* entry = std::find_if(std::begin(kModeWords), std::end(kModeWords),
                                     [&](const ModeWord& m) { return word == m.word; });
    if (entry == std::end(kModeWords)) {
        services.EndProgram(1);
    }
    // Taken before opening, since "wb" and "w+b" create the file and both the question and
    // OpenMode need to know whether it was already there.
    const bool exists = FileExists(path);
    // Without "CONFIRM", Write replaces an existing file without asking.
    if (entry->mode == DataFileMode::Write && exists && UpperCase(confirm) == "CONFIRM") {
        MessageRequest question;
        question.title = "Replace File?";
        question.text = "Replace contents of " + path + "?";
        question.icon = BoxIcon::Question;
        question.buttons = BoxButtons::YesNo;
        if (services.ShowMessage(question) != BoxAnswer::Yes) {
            status = kReplaceDeclined;
            return opened;
        }
    }
    // A folder is refused before fopen, so a folder name always reports 75 whatever fopen would do
    // with it.
    if (FolderExists(path)) {
        status = ErrorNumberFor(EISDIR, path);
        return opened;
    }
    // Cleared so the status reflects this fopen's failure and not an earlier error.
    errno = 0;
    opened.file.reset(std::fopen(path.c_str(), OpenMode(entry->mode, exists)));
    if (!opened.file) {
        status = ErrorNumberFor(errno, path);
        return opened;
    }
    opened.mode = entry->mode;
    // Only Random keeps the record length; every other mode stores 0.
    opened.recordLength = entry->mode == DataFileMode::Random ? recordLength : 0;
    return opened;
}

bool ReadDataLine(DataFile& file, std::string& line) {
    // Emptied first, so at the end of the file the result is false with line empty.
    line.clear();
    if (!file.IsOpen()) {
        return false;
    }
    std::FILE* stream = file.file.get();
    // Reading one character before the loop tells the end of the file (false) apart from an empty
    // line: a lone "\r" gives true with an empty line.
    int c = std::getc(stream);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::getc(stream);
    }
    // After a CR a following LF is consumed; any other character is pushed back to start the next
    // line, so "a\rb" reads as "a" and then "b".
    if (c == '\r') {
        c = std::getc(stream);
        if (c != '\n' && c != EOF) {
            std::ungetc(c, stream);
        }
    }
    // A read error part-way returns false even though line may already hold some characters.
    return !std::ferror(stream);
}

bool WriteDataLine(DataFile& file, const std::string& line) {
    if (!file.IsOpen()) {
        return false;
    }
    std::FILE* stream = file.file.get();
    // True only when every byte of line and both line-end characters were handed to the stream;
    // nothing is flushed here.
    return std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
           std::fputs("\r\n", stream) != EOF;
}

}  // namespace vantrell
