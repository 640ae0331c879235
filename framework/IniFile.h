#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileLock.h"
#include "LineFiles.h"

namespace vantrell {

// Shows a structural error of a rewrite (errorNumber 1..6, kind 0 or 1, detail) to
// the user and returns; the framework points it at IniErrorBox.
using IniErrorSink = std::function<void(int errorNumber, int kind, const std::string& detail)>;

// Reader and writer of a file of named sections. Entries are numbered from 1:
// entries[0] is never read or written.
class IniFile {
  public:
    IniFile();
    IniFile(std::string programDir, IniErrorSink errorSink);
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;
    ~IniFile();

    const std::string& INIpath() const { return iniPath_; }
    void SetINIpath(const std::string& path);
    const std::string& IniName() const { return iniName_; }
    void SetIniName(const std::string& name);
    const std::string& IniFspec() const { return iniFspec_; }
    bool FileFound() const { return fileFound_; }
    std::string SecName() const;
    void SetSecName(const std::string& name);
    const std::string& NextHeader() const { return nextHeader_; }
    int ErrorState() const { return errorState_; }
    std::string ErrorDescrip() const;
    static std::string ErrorText(int code);

    void WriteSection(int count, const std::vector<std::string>& entries, int placement = 0);
    void DeleteSection();
    void ReadSection(int& count, std::vector<std::string>& entries);
    void ReadFirst(int& count, std::vector<std::string>& entries);
    void ReadNext(int& count, std::vector<std::string>& entries);

    // The copy engine, one step per call; returns 0 or 6. "CopyTo" locks the file until
    // "CopyEnd" has put the copy in place or a step failed.
    int TMP(const std::string& verb, int line, int count, const std::vector<std::string>& entries);

    // Every change of the file holds an exclusive lock on it that all programs respect,
    // so two programs' changes both survive. A caller that reads the file and then writes
    // what it read holds the lock across both with LockFile. A missing file is created
    // empty to be locked (and removed again when nothing was written), or, without
    // createIfMissing, left missing and unlocked (for a file that others read: they
    // must never find it empty); its first write then never replaces a file that
    // another program made meanwhile. Calls nest; the lock goes with the last
    // UnlockFile. False when the lock could not be taken (FailureReason says why);
    // UnlockFile is then not called.
    bool LockFile(bool createIfMissing = true);
    void UnlockFile();

    // Why the last change failed, in words: the system's message ("No space left on
    // device"), "The file is damaged." after a structural error, else ErrorDescrip.
    std::string FailureReason() const;
    // Tests only: hook is asked before each system call on the file (steps counted
    // from 1); returning false makes that call fail.
    void SetFileStepHookForTest(FileStepGate::Hook hook) { gate_.SetHook(std::move(hook)); }

  private:
    struct CopyState;
    enum class LockOwner { None, Caller, Operation, CopyEngine };

    // Locks the file for one change (unless the lock is already held) and finds the file
    // the change works on; RemoveStaleTemps runs first.
    FileLock::Result LockForChange(LockOwner owner);
    void UnlockAfterChange(LockOwner owner);
    bool WriteNewFile(int count, const std::vector<std::string>& entries);
    bool WriteIntoFile(int count, const std::vector<std::string>& entries, int placement);
    void ForgetFailure();
    // A failed system call ends the rewrite: its errno is kept for FailureReason.
    bool Fail();
    bool ReadFailed();

    // The copy engine's steps; each returns false when it abandoned the rewrite.
    bool StartCopy(bool withInput);
    bool CopyTo(int line);
    bool CopyLines(int count);
    bool ExpectSeparator();
    bool Skip();
    bool Insert(int count, const std::vector<std::string>& entries);
    bool CopyLeadingLines(int count);
    bool CopyEnd();
    bool CopyRemainder();
    bool CopyWholeFile();
    bool WriteHeaderAndEntries(int count, const std::vector<std::string>& entries);
    bool AppendSection(int count, const std::vector<std::string>& entries);
    bool FinishCopy();
    // Drops the rewrite: files closed, the temporary file removed; the copy engine's
    // lock is released. Always false.
    bool Abandon();
    void ResetCopy();
    bool StructuralError(int errorNumber, const std::string& line = {});
    bool ReadLeadingHeader(std::string& line);

    // No INI name or no section name, as a result code; kDone when both are set.
    int MissingName() const;
    // What an operation on the file's sections reports before it reads the file: no INI
    // name, no section name (for one that needs the section), no file; kDone otherwise.
    // A file missing when last looked for is looked for again.
    int MissingPrecondition(bool needsSection);
    int FindSectionLine();
    int ReadSectionCore(int& count, std::vector<std::string>& entries, bool useHint);
    void ReadInto(int& count, std::vector<std::string>& entries, bool useHint);

    std::string programDir_;
    IniErrorSink errorSink_;
    std::string iniPath_;
    std::string iniName_;
    std::string iniFspec_;
    bool fileFound_ = false;
    std::string header_;
    std::string nextHeader_;
    // The line of the file on which NextHeader was found (0: unknown), so that a file
    // holding one header twice is still read through to its end, and where that line
    // starts, so that the next read goes straight there (-1: unknown).
    int nextHeaderLine_ = 0;
    std::int64_t nextHeaderOffset_ = -1;
    int errorState_ = 0;
    int systemError_ = 0;
    bool damaged_ = false;
    FileStepGate gate_;
    FileLock lock_{gate_};
    LockOwner lockOwner_ = LockOwner::None;
    int callerHolds_ = 0;
    // The file the change in progress rewrites: IniFspec, or where its links lead.
    std::string target_;
    std::unique_ptr<CopyState> copy_;
};

}  // namespace vantrell
