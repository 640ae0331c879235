#include "IniFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>

#include "Files.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr int kDone = 0;
constexpr int kNoIniName = 1;
constexpr int kNoSectionName = 2;
constexpr int kNoEntries = 3;
constexpr int kSectionNotFound = 4;
constexpr int kFixedArray = 5;
constexpr int kUndetermined = 6;
constexpr int kReadNextAtEnd = 99;

struct ResultText {
    int code;
    const char* text;
};

constexpr ResultText kResultTexts[] = {
    {kDone, "Operation completed successfully"},
    {kNoIniName, "The IniName property needs to be set"},
    {kNoSectionName, "The SectionName property needs to be set"},
    {kNoEntries, "The INI file has no entries or does not exist"},
    {kSectionNotFound, "the specified section could not be found (SectionName property)"},
    {kFixedArray,
     "The input array of entries is a fixed array and can't be ReDimensioned.  Use ReDim"},
    {kUndetermined, "Undetermined error"},
    {kReadNextAtEnd, "ReadNext cancelled- at end-of-file"},
};

// FindSectionLine's answer when the file cannot be read: the write must fail rather
// than take the section for missing and add a second copy of it.
constexpr int kUnreadable = -1;

constexpr const char* kTempFileName = "IniFile.TMP";
constexpr const char* kEndOfFile = "~EOF~";

constexpr int kProgrammingBug = 0;
constexpr int kUnexpectedError = 1;

// The structural errors of a rewrite, numbered from 1. Those that quote a line show
// kFoundLine, the line, then their text.
struct StructuralErrorText {
    int kind;
    bool quotesLine;
    const char* text;
};

constexpr const char* kFoundLine = "Corrupted INI file: Found a line containing \"";

constexpr StructuralErrorText kStructuralErrors[] = {
    {kUnexpectedError, true, "\" where a blank separator line was expected."},
    {kUnexpectedError, false,
     "Corrupted INI file: Found a blank line where a section name line was expected."},
    {kUnexpectedError, true, "\" where a section name line was expected."},
    {kUnexpectedError, true, "\" where a section name line was expected."},
    {kUnexpectedError, true, "\" where a section name line was expected."},
    {kProgrammingBug, false,
     "INIcopy function COPYEND was called, but variable PositionedForCopyEnd was false."},
};

// A line that starts a section: more than two characters, "[" first and "]" last.
bool IsHeaderLine(std::string_view line) {
    return line.size() > 2 && line.front() == '[' && line.back() == ']';
}

bool HasEntries(int count, const std::vector<std::string>& entries) {
    return count <= 0 || static_cast<std::size_t>(count) < entries.size();
}

}  // namespace

struct IniFile::CopyState {
    explicit CopyState(FileStepGate& gate) : output(gate), input(gate) {}

    std::string TempFspec;
    LineWriter output;
    LineReader input;
    std::string CurLine;
    bool PositionedForCopyEnd = false;
    bool tempCreated = false;
};

IniFile::IniFile() : copy_(std::make_unique<CopyState>(gate_)) {}

IniFile::IniFile(std::string programDir, IniErrorSink errorSink)
    : programDir_(std::move(programDir)),
      errorSink_(std::move(errorSink)),
      copy_(std::make_unique<CopyState>(gate_)) {}

IniFile::~IniFile() {
    Abandon();
}

void IniFile::SetINIpath(const std::string& path) {
    if (iniFspec_.empty() && !path.empty()) {
        iniPath_ = WithSeparator(path);
    }
}

void IniFile::SetIniName(const std::string& name) {
    if (!iniFspec_.empty() || name.empty()) {
        return;
    }
    if (iniPath_.empty()) {
        iniPath_ = programDir_.empty() ? ExecutableDir() : WithSeparator(programDir_);
    }
    iniName_ = name;
    iniFspec_ = iniPath_ + name;
    fileFound_ = FileExists(iniFspec_);
}

std::string IniFile::SecName() const {
    return header_.size() < 3 ? std::string() : header_.substr(1, header_.size() - 2);
}

void IniFile::SetSecName(const std::string& name) {
    if (!name.empty()) {
        header_ = "[" + name + "]";
    }
}

std::string IniFile::ErrorDescrip() const {
    return ErrorText(errorState_);
}

std::string IniFile::ErrorText(int code) {
    for (const ResultText& entry : kResultTexts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return {};
}

// ---- Writing ----

void IniFile::WriteSection(int count, const std::vector<std::string>& entries, int placement) {
    if (iniFspec_.empty()) {
        errorState_ = kNoIniName;
        return;
    }
    if (header_.empty()) {
        errorState_ = kNoSectionName;
        return;
    }
    std::int64_t length = 0;
    if (!FileLengthOrZero(iniFspec_, length)) {
        errorState_ = kUndetermined;
        return;
    }
    bool done = false;
    if (!fileFound_ || length == 0) {
        done = StartCopy(false) && WriteHeaderAndEntries(count, entries) && FinishCopy();
        fileFound_ = fileFound_ || done;
    } else {
        const int line = FindSectionLine();
        const bool atBeginning = placement == 1 || placement == 4;
        // Moving a section to an end is one rewrite, so that no failure can leave the
        // file without it.
        if (line == kUnreadable) {
            done = false;
        } else if (line > 0 && placement == 3) {
            done = CopyTo(line) && Skip() && CopyRemainder() && AppendSection(count, entries) &&
                   FinishCopy();
        } else if (line > 0 && placement == 4) {
            done = StartCopy(true) && WriteHeaderAndEntries(count, entries) &&
                   (line < 3 || CopyLeadingLines(line - 2)) && (line < 2 || ExpectSeparator()) &&
                   Skip() && CopyRemainder() && FinishCopy();
        } else if (line > 0) {
            done = CopyTo(line) && Skip() && Insert(count, entries) && CopyEnd();
        } else if (atBeginning) {
            done = CopyTo(1) && Insert(count, entries) && CopyEnd();
        } else {
            done =
                StartCopy(true) && CopyWholeFile() && AppendSection(count, entries) && FinishCopy();
        }
    }
    errorState_ = done ? kDone : kUndetermined;
}

void IniFile::DeleteSection() {
    if (const int missing = MissingPrecondition(true); missing != kDone) {
        errorState_ = missing;
    } else if (const int line = FindSectionLine(); line <= 0) {
        errorState_ = line == 0 ? kSectionNotFound : kUndetermined;
    } else {
        errorState_ = CopyTo(line) && Skip() && CopyEnd() ? kDone : kUndetermined;
    }
}

int IniFile::FindSectionLine() {
    if (header_.empty() || !fileFound_) {
        return 0;
    }
    LineReader reader(gate_);
    if (!reader.Open(iniFspec_)) {
        return kUnreadable;
    }
    std::string text;
    for (int number = 1; reader.Next(text); ++number) {
        if (text == header_) {
            return number;
        }
    }
    return reader.Failed() ? kUnreadable : 0;
}

// ---- The copy engine ----

int IniFile::TMP(const std::string& verb, int line, int count,
                 const std::vector<std::string>& entries) {
    const std::string word = UpperCase(verb);
    bool done = true;
    if (word == "COPYTO") {
        done = CopyTo(line);
    } else if (word == "SKIP") {
        done = Skip();
    } else if (word == "INSERT") {
        done = Insert(count, entries);
    } else if (word == "COPYEND") {
        done = CopyEnd();
    }
    errorState_ = done ? kDone : kUndetermined;
    return errorState_;
}

bool IniFile::StartCopy(bool withInput) {
    Abandon();
    CopyState& copy = *copy_;
    copy.TempFspec = iniPath_ + kTempFileName;
    if (iniFspec_.empty() || (withInput && !copy.input.Open(iniFspec_))) {
        return Abandon();
    }
    copy.tempCreated = true;
    return copy.output.Create(copy.TempFspec) || Abandon();
}

bool IniFile::CopyTo(int line) {
    return StartCopy(true) && CopyLines(line - 2) && (line <= 1 || ExpectSeparator());
}

bool IniFile::CopyLines(int count) {
    CopyState& copy = *copy_;
    std::string text;
    for (int n = 0; n < count; ++n) {
        if (!copy.input.Next(text) || !copy.output.WriteLine(text)) {
            return Abandon();
        }
    }
    return true;
}

bool IniFile::ExpectSeparator() {
    std::string text;
    if (!copy_->input.Next(text)) {
        return Abandon();
    }
    return TrimBlanks(text).empty() || StructuralError(1, text);
}

bool IniFile::Skip() {
    CopyState& copy = *copy_;
    std::string text;
    if (!copy.input.Next(text)) {
        return Abandon();
    }
    if (TrimBlanks(text).empty()) {
        return StructuralError(2);
    }
    if (text.front() != '[') {
        return StructuralError(3, text);
    }
    copy.CurLine.clear();
    while (copy.input.Next(text)) {
        if (IsHeaderLine(text)) {
            copy.CurLine = std::move(text);
            break;
        }
    }
    if (copy.input.Failed()) {
        return Abandon();
    }
    copy.PositionedForCopyEnd = true;
    return true;
}

bool IniFile::Insert(int count, const std::vector<std::string>& entries) {
    CopyState& copy = *copy_;
    if (!copy.output.IsOpen() || (copy.output.BytesWritten() > 0 && !copy.output.WriteLine({}))) {
        return Abandon();
    }
    if (!WriteHeaderAndEntries(count, entries)) {
        return false;
    }
    if (!copy.PositionedForCopyEnd) {
        if (!ReadLeadingHeader(copy.CurLine)) {
            return false;
        }
        copy.PositionedForCopyEnd = true;
    }
    return true;
}

// The first line of the input, which must be a section header; empty at the end.
bool IniFile::ReadLeadingHeader(std::string& line) {
    CopyState& copy = *copy_;
    if (!copy.input.Next(line)) {
        line.clear();
        return !copy.input.Failed() || Abandon();
    }
    if (TrimBlanks(line).size() < 3) {
        return StructuralError(4, line);
    }
    if (line.front() != '[' || line.back() != ']') {
        return StructuralError(5, line);
    }
    return true;
}

// Lines 1 to count of the input after a section already written: a blank line, then
// the lines, the first of which must be a section header.
bool IniFile::CopyLeadingLines(int count) {
    std::string first;
    if (!ReadLeadingHeader(first)) {
        return false;
    }
    CopyState& copy = *copy_;
    if (!copy.output.WriteLine({}) || !copy.output.WriteLine(first)) {
        return Abandon();
    }
    return CopyLines(count - 1);
}

bool IniFile::CopyEnd() {
    if (!copy_->PositionedForCopyEnd) {
        return StructuralError(6);
    }
    return CopyRemainder() && FinishCopy();
}

bool IniFile::CopyRemainder() {
    CopyState& copy = *copy_;
    if (copy.CurLine.empty()) {
        return true;
    }
    if ((copy.output.BytesWritten() > 0 && !copy.output.WriteLine({})) ||
        !copy.output.WriteLine(copy.CurLine)) {
        return Abandon();
    }
    copy.CurLine.clear();
    std::string text;
    while (copy.input.Next(text)) {
        if (!copy.output.WriteLine(text)) {
            return Abandon();
        }
    }
    return !copy.input.Failed() || Abandon();
}

bool IniFile::CopyWholeFile() {
    CopyState& copy = *copy_;
    std::string_view chunk;
    while (copy.input.NextChunk(chunk)) {
        if (!copy.output.WriteRaw(chunk)) {
            return Abandon();
        }
    }
    return !copy.input.Failed() || Abandon();
}

bool IniFile::WriteHeaderAndEntries(int count, const std::vector<std::string>& entries) {
    LineWriter& output = copy_->output;
    if (!HasEntries(count, entries) || !output.WriteLine(header_)) {
        return Abandon();
    }
    for (int n = 1; n <= count; ++n) {
        if (!output.WriteLine(entries[static_cast<std::size_t>(n)])) {
            return Abandon();
        }
    }
    return true;
}

// The section after a blank line at the end of what was written. A last line without
// a line end gets one first: otherwise the blank line would only end that line, and the
// last entry would be read as the separator.
bool IniFile::AppendSection(int count, const std::vector<std::string>& entries) {
    LineWriter& output = copy_->output;
    if (output.BytesWritten() > 0) {
        if ((!output.EndsAtLineEnd() && !output.WriteLine({})) || !output.WriteLine({})) {
            return Abandon();
        }
    }
    return WriteHeaderAndEntries(count, entries);
}

bool IniFile::FinishCopy() {
    CopyState& copy = *copy_;
    copy.input.Close();
    if (!copy.output.Finish() || !ReplaceFile(copy.TempFspec, iniFspec_, gate_)) {
        return Abandon();
    }
    copy.tempCreated = false;
    copy.PositionedForCopyEnd = false;
    return true;
}

bool IniFile::Abandon() {
    CopyState& copy = *copy_;
    copy.input.Close();
    copy.output.Abandon();
    if (copy.tempCreated) {
        std::remove(copy.TempFspec.c_str());
        copy.tempCreated = false;
    }
    copy.PositionedForCopyEnd = false;
    copy.CurLine.clear();
    return false;
}

bool IniFile::StructuralError(int errorNumber, const std::string& line) {
    const StructuralErrorText& error = kStructuralErrors[errorNumber - 1];
    const std::string detail =
        error.quotesLine ? kFoundLine + line + error.text : std::string(error.text);
    if (errorSink_) {
        errorSink_(errorNumber, error.kind, detail);
    }
    return Abandon();
}

// ---- Reading ----

int IniFile::MissingPrecondition(bool needsSection) const {
    if (iniFspec_.empty()) {
        return kNoIniName;
    }
    if (needsSection && header_.empty()) {
        return kNoSectionName;
    }
    if (!fileFound_) {
        return kNoEntries;
    }
    return kDone;
}

void IniFile::ReadSection(int& count, std::vector<std::string>& entries) {
    count = 0;
    if (const int missing = MissingPrecondition(true); missing != kDone) {
        errorState_ = missing;
    } else {
        nextHeader_ = header_;
        ReadInto(count, entries, 0);
    }
}

void IniFile::ReadFirst(int& count, std::vector<std::string>& entries) {
    count = 0;
    if (const int missing = MissingPrecondition(false); missing != kDone) {
        errorState_ = missing;
    } else {
        nextHeader_.clear();
        ReadInto(count, entries, 0);
    }
}

void IniFile::ReadNext(int& count, std::vector<std::string>& entries) {
    count = 0;
    if (const int missing = MissingPrecondition(false); missing != kDone) {
        errorState_ = missing;
    } else if (nextHeader_ == kEndOfFile) {
        errorState_ = kReadNextAtEnd;
    } else {
        ReadInto(count, entries, nextHeaderLine_);
    }
}

void IniFile::ReadInto(int& count, std::vector<std::string>& entries, int hintLine) {
    errorState_ = ReadSectionCore(count, entries, hintLine);
    if (errorState_ != kDone) {
        count = 0;
    }
}

// Reads the section whose header is NextHeader (the first section when it is empty).
// hintLine is where the last read found NextHeader: the first match from there on is
// taken, and only when there is none the first match in the file.
int IniFile::ReadSectionCore(int& count, std::vector<std::string>& entries, int hintLine) {
    LineReader reader(gate_);
    std::int64_t length = 0;
    if (!reader.Open(iniFspec_) || !reader.Size(length)) {
        return kUndetermined;
    }
    if (length == 0) {
        nextHeader_.clear();
        nextHeaderLine_ = 0;
        return kNoEntries;
    }

    std::string text;
    std::string header;
    int number = 0;
    if (nextHeader_.empty()) {
        if (reader.Next(text)) {
            header = text;
            number = 1;
        }
    } else {
        const auto findFrom = [&](int firstLine) {
            number = 0;
            while (reader.Next(text)) {
                if (++number >= firstLine && text == nextHeader_) {
                    header = text;
                    return;
                }
            }
        };
        findFrom(hintLine);
        if (header.empty() && hintLine > 1 && !reader.Failed() && reader.Rewind()) {
            findFrom(0);
        }
    }
    if (reader.Failed()) {
        return kUndetermined;
    }
    if (header.empty()) {
        return kSectionNotFound;
    }

    nextHeader_.clear();
    nextHeaderLine_ = 0;
    std::vector<std::string> collected;
    bool endedAtHeader = false;
    while (reader.Next(text)) {
        ++number;
        if (IsHeaderLine(text)) {
            nextHeader_ = text;
            nextHeaderLine_ = number;
            endedAtHeader = true;
            break;
        }
        collected.push_back(text);
    }
    if (reader.Failed()) {
        return kUndetermined;
    }
    if (!endedAtHeader) {
        nextHeader_ = kEndOfFile;
    } else if (!collected.empty()) {
        collected.pop_back();  // the blank separator, whatever it holds
    }

    const std::size_t found = collected.size();
    try {
        if (entries.size() < found + 1) {
            entries.resize(found + 1);
        }
    } catch (const std::exception&) {
        return kFixedArray;
    }
    std::move(collected.begin(), collected.end(), entries.begin() + 1);
    count = static_cast<int>(found);
    header_ = header;
    return kDone;
}

}  // namespace vantrell
