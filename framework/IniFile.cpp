/*
 * Reads and writes sections of an INI-style file, each a "[name]" header line followed by entry
 * lines and separated from the next section by one blank line. Reads (ReadSection, ReadFirst,
 * ReadNext) scan the file and keep a cursor at the following header, so the sections can be walked
 * in order. Every change is a rewrite: under a file lock, a copy engine streams the original into
 * a temporary file beside it, skips or inserts the section, and renames the copy over the
 * original. Callers can hold the lock across several operations with LockFile and UnlockFile, and
 * TMP drives the same engine one step at a time. The status goes to errorState_, while system
 * errors and damage are kept apart for FailureReason.
 */
#include "IniFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "Files.h"
#include "TempFiles.h"
#include "Text.h"

namespace vantrell {

namespace {

// These are the status codes left in errorState_, and ErrorText maps each one to its message.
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

// This marker is stored in nextHeader_ when the last read ran to the end of the file, so the next
// ReadNext reports kReadNextAtEnd instead of reading.
constexpr const char* kEndOfFile = "~EOF~";
// A file created by another program between the look and the write is written again as
// an existing file; a few rounds settle any race.
constexpr int kMostWriteRounds = 8;
// Temporary names are random: a name taken already is simply drawn again.
constexpr int kMostTempNames = 100;

// The kind that is passed to the error sink with each structural error.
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

// Indexed by errorNumber - 1: entry 1 is a missing separator, entries 2 to 5 are bad header lines,
// and entry 6 is a COPYEND called out of order.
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
    // For example, "[a]" qualifies but "[]" does not.
    return line.size() > 2 && line.front() == '[' && line.back() == ']';
}

// Entries are numbered from 1, so count entries need a vector of at least count + 1 (count 3 needs
// size 4); a count of 0 or less writes the header alone.
bool HasEntries(int count, const std::vector<std::string>& entries) {
    return count <= 0 || static_cast<std::size_t>(count) < entries.size();
}

}  // namespace

// The state of one rewrite in progress, kept between the steps of TMP: the temporary copy, the
// reader of the original, and CurLine, the header where copying resumes after a skipped section.
struct IniFile::CopyState {
    explicit CopyState(FileStepGate& gate) : output(gate), input(gate) {}

    std::string TempFspec;
    LineWriter output;
    LineReader input;
    std::string CurLine;
    // Set once the input sits at a section header ready for the rest to be copied; CopyEnd refuses
    // to run without it.
    bool PositionedForCopyEnd = false;
    // Tells ResetCopy that there is a temporary file to delete; it is cleared once that file has
    // replaced the target.
    bool tempCreated = false;
};

IniFile::IniFile() : copy_(std::make_unique<CopyState>(gate_)) {}

IniFile::IniFile(std::string programDir, IniErrorSink errorSink)
    : programDir_(std::move(programDir)),
      errorSink_(std::move(errorSink)),
      copy_(std::make_unique<CopyState>(gate_)) {}

// Abandon deletes an unfinished temporary file and releases the lock only if the copy engine took
// it.
IniFile::~IniFile() {
    Abandon();
}

// The path is ignored once a file name is set, and also when it is empty.
void IniFile::SetINIpath(const std::string& path) {
    if (iniFspec_.empty() && !path.empty()) {
        iniPath_ = WithSeparator(path);
    }
}

// The name can be set only once. The folder defaults to programDir_, or to the executable's folder
// when programDir_ is empty, and fileFound_ records whether the file existed at this moment.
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

// header_ holds the brackets, so anything shorter than "[x]" gives an empty name.
std::string IniFile::SecName() const {
    return header_.size() < 3 ? std::string() : header_.substr(1, header_.size() - 2);
}

// "Scores" becomes "[Scores]", and an empty name keeps the current section.
void IniFile::SetSecName(const std::string& name) {
    if (!name.empty()) {
        header_ = "[" + name + "]";
    }
}

std::string IniFile::ErrorDescrip() const {
    return ErrorText(errorState_);
}

// An unknown code gives an empty string.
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
    // Both the file name and the section name are required before anything is locked.
    if (const int missing = MissingName(); missing != kDone) {
        errorState_ = missing;
        return;
    }
    ForgetFailure();
    bool done = false;
    // Each round locks, writes and unlocks. Only a new-file write that failed with EEXIST, meaning
    // the file appeared after the lock found it missing, goes round again with that failure
    // forgotten.
    for (int round = 0; round < kMostWriteRounds; ++round) {
        const FileLock::Result state = LockForChange(LockOwner::Operation);
        if (state == FileLock::Result::Failed) {
            Fail();
            break;
        }
        // New or existing is decided now, under the lock: a file that another program
        // created after this object looked is never written over as new.
        std::int64_t length = 0;
        // A missing or empty file gets the section alone; an empty existing file is still replaced
        // through the held lock.
        if (state == FileLock::Result::Missing) {
            done = WriteNewFile(count, entries);
        } else if (!lock_.Length(length)) {
            done = Fail();
        } else if (length == 0) {
            done = WriteNewFile(count, entries);
        } else {
            done = WriteIntoFile(count, entries, placement);
        }
        // Releases only a lock that this operation took, so a lock held through LockFile stays in
        // place.
        UnlockAfterChange(LockOwner::Operation);
        const bool createdMeanwhile = state == FileLock::Result::Missing && systemError_ == EEXIST;
        if (done || !createdMeanwhile) {
            break;
        }
        ForgetFailure();
    }
    // A successful write means the file now exists.
    fileFound_ = fileFound_ || done;
    errorState_ = done ? kDone : kUndetermined;
}

// With no input, the temporary file gets only the header and entries before it is put in place.
bool IniFile::WriteNewFile(int count, const std::vector<std::string>& entries) {
    return StartCopy(false) && WriteHeaderAndEntries(count, entries) && FinishCopy();
}

// Placements 1 and 4 put a missing section first, 3 moves a found section to the end, and 4 moves
// a found one to the front; any other value replaces a found section in place and appends a
// missing one.
bool IniFile::WriteIntoFile(int count, const std::vector<std::string>& entries, int placement) {
    fileFound_ = true;
    const int line = FindSectionLine();
    const bool atBeginning = placement == 1 || placement == 4;
    // Moving a section to an end is one rewrite, so that no failure can leave the file
    // without it.
    if (line == kUnreadable) {
        return Fail();
    }
    if (line > 0 && placement == 3) {
        return CopyTo(line) && Skip() && CopyRemainder() && AppendSection(count, entries) &&
               FinishCopy();
    }
    if (line > 0 && placement == 4) {
        return StartCopy(true) && WriteHeaderAndEntries(count, entries) &&
               (line < 3 || CopyLeadingLines(line - 2)) && (line < 2 || ExpectSeparator()) &&
               Skip() && CopyRemainder() && FinishCopy();
    }
    // The section is replaced where it stands: Skip leaves the next header in CurLine, Insert
    // writes the new section after a blank line, and CopyEnd writes the rest.
    if (line > 0) {
        return CopyTo(line) && Skip() && Insert(count, entries) && CopyEnd();
    }
    // CopyTo(1) copies nothing, and Insert then reads the file's first line as the header to
    // resume from.
    if (atBeginning) {
        return CopyTo(1) && Insert(count, entries) && CopyEnd();
    }
    // The raw copy keeps the file's bytes as they are, and AppendSection then adds any line end
    // that the last line lacks.
    return StartCopy(true) && CopyWholeFile() && AppendSection(count, entries) && FinishCopy();
}

void IniFile::DeleteSection() {
    if (const int missing = MissingName(); missing != kDone) {
        errorState_ = missing;
        return;
    }
    ForgetFailure();
    const FileLock::Result state = LockForChange(LockOwner::Operation);
    // A missing file has nothing to delete.
    if (state == FileLock::Result::Missing) {
        fileFound_ = false;
        errorState_ = kNoEntries;
        return;
    }
    if (state == FileLock::Result::Failed) {
        Fail();
        errorState_ = kUndetermined;
        return;
    }
    fileFound_ = true;
    const int line = FindSectionLine();
    // 0 means the section was not found, while a negative answer means the file could not be read.
    if (line <= 0) {
        if (line != 0) {
            Fail();
        }
        errorState_ = line == 0 ? kSectionNotFound : kUndetermined;
    } else {
        // Copying up to the section and resuming at the next header drops the section with the
        // blank lines around it. CopyRemainder writes one blank line before the next header only
        // when something was already written, so deleting the first section leaves no leading
        // blank.
        errorState_ = CopyTo(line) && Skip() && CopyEnd() ? kDone : kUndetermined;
    }
    UnlockAfterChange(LockOwner::Operation);
}

// Holds nest: each call adds to callerHolds_, and only the last matching UnlockFile releases the
// lock.
bool IniFile::LockFile(bool createIfMissing) {
    ForgetFailure();
    if (iniFspec_.empty()) {
        errorState_ = kNoIniName;
        return false;
    }
    ++callerHolds_;
    // If this object already holds the lock, only the count rises.
    if (lock_.Held()) {
        return true;
    }
    target_ = ResolveLinks(iniFspec_);
    RemoveStaleTemps(target_);
    const FileLock::Result state = lock_.Acquire(target_, createIfMissing);
    // A missing file that was not created still counts as success, without a lock; the hold is
    // counted so that UnlockFile stays balanced.
    if (state == FileLock::Result::Missing) {
        return true;
    }
    // On failure, the hold counted above is given back.
    if (state != FileLock::Result::Locked) {
        --callerHolds_;
        Fail();
        errorState_ = kUndetermined;
        return false;
    }
    lockOwner_ = LockOwner::Caller;
    fileFound_ = true;
    return true;
}

void IniFile::UnlockFile() {
    if (callerHolds_ > 0 && --callerHolds_ == 0) {
        UnlockAfterChange(LockOwner::Caller);
    }
}

// A lock that is already held, whether by the caller or by the copy engine, is used as it is with
// its owner kept, so this change does not release it.
FileLock::Result IniFile::LockForChange(LockOwner owner) {
    if (lock_.Held()) {
        target_ = lock_.Path();
        return FileLock::Result::Locked;
    }
    target_ = ResolveLinks(iniFspec_);
    RemoveStaleTemps(target_);
    const FileLock::Result state = lock_.Acquire(target_, false);
    if (state == FileLock::Result::Locked) {
        lockOwner_ = owner;
    }
    return state;
}

// Only the owner that took the lock releases it, which lets operations run inside a caller's
// LockFile.
void IniFile::UnlockAfterChange(LockOwner owner) {
    if (lockOwner_ == owner && lock_.Held()) {
        lock_.Release();
        lockOwner_ = LockOwner::None;
    }
}

// Damage is reported before a system error, and both come before the status text; a done status
// reports nothing.
std::string IniFile::FailureReason() const {
    if (errorState_ == kDone) {
        return {};
    }
    if (damaged_) {
        return "The file is damaged.";
    }
    if (systemError_ != 0) {
        return std::strerror(systemError_);
    }
    return ErrorDescrip();
}

void IniFile::ForgetFailure() {
    systemError_ = 0;
    damaged_ = false;
}

// Keeps the first system error (EIO when errno is 0), then abandons the copy. It always returns
// false, so steps chain as "step || Fail()".
bool IniFile::Fail() {
    if (systemError_ == 0) {
        systemError_ = errno != 0 ? errno : EIO;
    }
    return Abandon();
}

// A line that could not be read: a failed read is a system error, the end of the file
// where a line was due is not.
bool IniFile::ReadFailed() {
    return copy_->input.Failed() ? Fail() : Abandon();
}

// Line numbers start at 1. It returns 0 for no match or no section name, and kUnreadable when the
// file cannot be opened or read. It reads target_ with its own reader, separate from the copy's
// input.
int IniFile::FindSectionLine() {
    if (header_.empty()) {
        return 0;
    }
    LineReader reader(gate_);
    if (!reader.Open(target_)) {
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
    // Verbs are matched without regard to case, and a verb not listed here does nothing and
    // reports kDone.
    const std::string word = UpperCase(verb);
    bool done = true;
    // COPYTO needs the file name and takes the lock for the copy engine, which FinishCopy or
    // Abandon release. The steps come in the order COPYTO, then SKIP and/or INSERT, then COPYEND.
    if (word == "COPYTO") {
        ForgetFailure();
        done = (!iniFspec_.empty() &&
                LockForChange(LockOwner::CopyEngine) == FileLock::Result::Locked && CopyTo(line)) ||
               Fail();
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

// A new temporary file beside the file being changed, with that file's permissions.
bool IniFile::StartCopy(bool withInput) {
    // Any earlier unfinished copy is discarded first.
    ResetCopy();
    CopyState& copy = *copy_;
    if (target_.empty()) {
        return Abandon();
    }
    if (withInput && !copy.input.Open(target_)) {
        return Fail();
    }
    bool created = false;
    // A name that is already taken (EEXIST) is drawn again, up to kMostTempNames times; any other
    // creation error stops at once.
    for (int attempt = 0; attempt < kMostTempNames && !created; ++attempt) {
        copy.TempFspec = TempNameBeside(target_);
        created = copy.output.Create(copy.TempFspec);
        if (!created && errno != EEXIST) {
            break;
        }
    }
    if (!created) {
        return Fail();
    }
    copy.tempCreated = true;
    // When the target is locked, the copy gets the target's mode; without a lock, the mode is left
    // as created.
    return !lock_.Held() || copy.output.SetMode(lock_.Mode()) || Fail();
}

bool IniFile::CopyTo(int line) {
    return StartCopy(true) && CopyLines(line - 2) && (line <= 1 || ExpectSeparator());
}

// Input that ends before count lines is a failure, but not a system error.
bool IniFile::CopyLines(int count) {
    CopyState& copy = *copy_;
    std::string text;
    for (int n = 0; n < count; ++n) {
        if (!copy.input.Next(text)) {
            return ReadFailed();
        }
        if (!copy.output.WriteLine(text)) {
            return Fail();
        }
    }
    return true;
}

bool IniFile::ExpectSeparator() {
    std::string text;
    if (!copy_->input.Next(text)) {
        return ReadFailed();
    }
    // A line of blanks still counts as the separator; anything else is structural error 1.
    return TrimBlanks(text).empty() || StructuralError(1, text);
}

// The section header must come first: a blank line is error 2, and a line not starting with "[" is
// error 3. Every line up to the next header is dropped and that header waits in CurLine; at the
// end of the file CurLine stays empty.
bool IniFile::Skip() {
    CopyState& copy = *copy_;
    std::string text;
    if (!copy.input.Next(text)) {
        return ReadFailed();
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
        return Fail();
    }
    copy.PositionedForCopyEnd = true;
    return true;
}

bool IniFile::Insert(int count, const std::vector<std::string>& entries) {
    CopyState& copy = *copy_;
    // Insert needs a copy started by CopyTo.
    if (!copy.output.IsOpen()) {
        return Abandon();
    }
    // A blank separator comes only after something was written, so a section placed first starts
    // the file.
    if (copy.output.BytesWritten() > 0 && !copy.output.WriteLine({})) {
        return Fail();
    }
    if (!WriteHeaderAndEntries(count, entries)) {
        return false;
    }
    // Without an earlier Skip, the input still sits at a section header after CopyTo, and that
    // header becomes the line to resume from.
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
        // A plain end of input is a success with an empty line, meaning nothing follows the
        // section.
        return !copy.input.Failed() || Fail();
    }
    // Once trimmed, the line must be at least three characters long (else error 4) and bracketed
    // (else error 5).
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
        return Fail();
    }
    return CopyLines(count - 1);
}

// Error 6, of kind kProgrammingBug, is raised when neither Skip nor Insert has positioned the
// input.
bool IniFile::CopyEnd() {
    if (!copy_->PositionedForCopyEnd) {
        return StructuralError(6);
    }
    return CopyRemainder() && FinishCopy();
}

bool IniFile::CopyRemainder() {
    CopyState& copy = *copy_;
    // An empty CurLine means the skipped or inserted section was the last one, so nothing remains
    // to copy.
    if (copy.CurLine.empty()) {
        return true;
    }
    // The blank separator comes before the resumed header only when the output already holds
    // lines.
    if ((copy.output.BytesWritten() > 0 && !copy.output.WriteLine({})) ||
        !copy.output.WriteLine(copy.CurLine)) {
        return Fail();
    }
    copy.CurLine.clear();
    std::string text;
    while (copy.input.Next(text)) {
        if (!copy.output.WriteLine(text)) {
            return Fail();
        }
    }
    return !copy.input.Failed() || Fail();
}

bool IniFile::CopyWholeFile() {
    CopyState& copy = *copy_;
    std::string_view chunk;
    // Chunks are copied unchanged, so a missing final line end survives for AppendSection to
    // notice.
    while (copy.input.NextChunk(chunk)) {
        if (!copy.output.WriteRaw(chunk)) {
            return Fail();
        }
    }
    return !copy.input.Failed() || Fail();
}

// With count 2 this writes header_, entries[1] and entries[2]; entries[0] is never written. A
// vector that is too short abandons the copy without a system error.
bool IniFile::WriteHeaderAndEntries(int count, const std::vector<std::string>& entries) {
    LineWriter& output = copy_->output;
    if (!HasEntries(count, entries)) {
        return Abandon();
    }
    if (!output.WriteLine(header_)) {
        return Fail();
    }
    for (int n = 1; n <= count; ++n) {
        if (!output.WriteLine(entries[static_cast<std::size_t>(n)])) {
            return Fail();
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
            return Fail();
        }
    }
    return WriteHeaderAndEntries(count, entries);
}

// The finished copy takes the file's place: renamed over it while the lock is held (the
// lock moves to the new file first), or put where no file is yet.
bool IniFile::FinishCopy() {
    CopyState& copy = *copy_;
    copy.input.Close();
    if (!copy.output.Finish()) {
        return Fail();
    }
    if (lock_.Held()) {
        if (!lock_.PrepareHandOver(copy.TempFspec)) {
            return Fail();
        }
        if (!ReplaceFile(copy.TempFspec, target_, gate_)) {
            lock_.CancelHandOver();
            return Fail();
        }
        lock_.CompleteHandOver();
    } else if (!PlaceNewFile(copy.TempFspec, target_, gate_)) {
        return Fail();
    }
    // Cleared only now, because the temporary file has become the target and ResetCopy must not
    // delete it.
    copy.tempCreated = false;
    copy.PositionedForCopyEnd = false;
    // Releases only a lock taken by TMP's COPYTO; a lock taken by WriteSection, DeleteSection or
    // LockFile stays with its owner.
    UnlockAfterChange(LockOwner::CopyEngine);
    return true;
}

// Always returns false, so a failing step can return Abandon() to clean up and fail in one go.
bool IniFile::Abandon() {
    ResetCopy();
    UnlockAfterChange(LockOwner::CopyEngine);
    return false;
}

void IniFile::ResetCopy() {
    CopyState& copy = *copy_;
    copy.input.Close();
    copy.output.Abandon();
    if (copy.tempCreated) {
        std::remove(copy.TempFspec.c_str());
        copy.tempCreated = false;
    }
    copy.PositionedForCopyEnd = false;
    copy.CurLine.clear();
}

// Marks the file as damaged so that FailureReason says so, and passes the sink the error number,
// its kind and the text. Error 1 on "x=1" gives kFoundLine, then x=1, then "\" where a blank
// separator line was expected."
bool IniFile::StructuralError(int errorNumber, const std::string& line) {
    damaged_ = true;
    const StructuralErrorText& error = kStructuralErrors[errorNumber - 1];
    const std::string detail =
        error.quotesLine ? kFoundLine + line + error.text : std::string(error.text);
    if (errorSink_) {
        errorSink_(errorNumber, error.kind, detail);
    }
    return Abandon();
}

// ---- Reading ----

int IniFile::MissingName() const {
    // Writes need both names, but not an existing file.
    if (iniFspec_.empty()) {
        return kNoIniName;
    }
    return header_.empty() ? kNoSectionName : kDone;
}

// Reads also need the file to exist; once the file has been found, it is not checked again.
int IniFile::MissingPrecondition(bool needsSection) {
    if (iniFspec_.empty()) {
        return kNoIniName;
    }
    if (needsSection && header_.empty()) {
        return kNoSectionName;
    }
    if (!fileFound_) {
        fileFound_ = FileExists(iniFspec_);
    }
    if (!fileFound_) {
        return kNoEntries;
    }
    return kDone;
}

void IniFile::ReadSection(int& count, std::vector<std::string>& entries) {
    // count stays 0 unless the read succeeds, and this read looks up the current section name with
    // no hint.
    count = 0;
    if (const int missing = MissingPrecondition(true); missing != kDone) {
        errorState_ = missing;
    } else {
        nextHeader_ = header_;
        ReadInto(count, entries, false);
    }
}

void IniFile::ReadFirst(int& count, std::vector<std::string>& entries) {
    count = 0;
    if (const int missing = MissingPrecondition(false); missing != kDone) {
        errorState_ = missing;
    } else {
        // An empty nextHeader_ makes the read take the file's first line as the header.
        nextHeader_.clear();
        ReadInto(count, entries, false);
    }
}

// Continues from the header where the last read stopped, using its line and offset as a hint.
void IniFile::ReadNext(int& count, std::vector<std::string>& entries) {
    count = 0;
    if (const int missing = MissingPrecondition(false); missing != kDone) {
        errorState_ = missing;
    } else if (nextHeader_ == kEndOfFile) {
        errorState_ = kReadNextAtEnd;
    } else {
        ReadInto(count, entries, true);
    }
}

void IniFile::ReadInto(int& count, std::vector<std::string>& entries, bool useHint) {
    errorState_ = ReadSectionCore(count, entries, useHint);
    if (errorState_ != kDone) {
        count = 0;
    }
}

// Reads the section whose header is NextHeader (the first section when it is empty).
// With useHint, the read goes straight to where the last read found NextHeader; when the
// file has changed since, the first match from that line on is taken, and only when
// there is none the first match in the file.
int IniFile::ReadSectionCore(int& count, std::vector<std::string>& entries, bool useHint) {
    // Reads iniFspec_ as named, not the resolved target_ that writes use.
    LineReader reader(gate_);
    std::int64_t length = 0;
    if (!reader.Open(iniFspec_) || !reader.Size(length)) {
        return kUndetermined;
    }
    // An empty file ends any walk through the sections.
    if (length == 0) {
        nextHeader_.clear();
        nextHeaderLine_ = 0;
        nextHeaderOffset_ = -1;
        return kNoEntries;
    }

    std::string text;
    std::string header;
    int number = 0;
    const int hintLine = useHint ? nextHeaderLine_ : 0;
    // The first line is taken as the header without checking its form, so an empty first line
    // leaves header empty and gives kSectionNotFound.
    if (nextHeader_.empty()) {
        if (reader.Next(text)) {
            header = text;
            number = 1;
        }
    } else {
        // The hint is trusted only if the line at the saved offset still equals the header.
        const bool seek = useHint && nextHeaderOffset_ >= 0;
        if (seek && reader.SeekLine(nextHeaderOffset_) && reader.Next(text) &&
            text == nextHeader_) {
            header = text;
            number = hintLine;
        } else if (!reader.Failed() && (!seek || reader.Rewind())) {
            // Counts lines from 1 and accepts a match only at or after firstLine; a firstLine of 0
            // accepts any line.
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
    }
    if (reader.Failed()) {
        return kUndetermined;
    }
    if (header.empty()) {
        return kSectionNotFound;
    }

    // The cursor is reset before collecting and is set again at the next header found.
    nextHeader_.clear();
    nextHeaderLine_ = 0;
    nextHeaderOffset_ = -1;
    std::vector<std::string> collected;
    bool endedAtHeader = false;
    while (reader.Next(text)) {
        ++number;
        if (IsHeaderLine(text)) {
            nextHeader_ = text;
            nextHeaderLine_ = number;
            // The offset of the header line just read, for the next ReadNext to seek to.
            nextHeaderOffset_ = reader.LineStart();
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
    // entries grows to found + 1 when needed and never shrinks, so slot 0 and any slots past count
    // keep their old values; a resize that throws gives kFixedArray.
    try {
        if (entries.size() < found + 1) {
            entries.resize(found + 1);
        }
    } catch (const std::exception&) {
        return kFixedArray;
    }
    std::move(collected.begin(), collected.end(), entries.begin() + 1);
    count = static_cast<int>(found);
    // The section just read becomes the current one, so SecName and a later write refer to it.
    header_ = header;
    return kDone;
}

}  // namespace vantrell
