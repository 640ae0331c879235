#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    // The copy engine, one step per call; returns 0 or 6.
    int TMP(const std::string& verb, int line, int count, const std::vector<std::string>& entries);

    // Tests only: hook is asked before each system call on the file (steps counted
    // from 1); returning false makes that call fail.
    void SetFileStepHookForTest(FileStepGate::Hook hook) { gate_.SetHook(std::move(hook)); }

  private:
    struct CopyState;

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
    bool Abandon();
    bool StructuralError(int errorNumber, const std::string& line = {});
    bool ReadLeadingHeader(std::string& line);

    // What an operation on the file's sections reports before it reads the file: no INI
    // name, no section name (for one that needs the section), no file; kDone otherwise.
    int MissingPrecondition(bool needsSection) const;
    int FindSectionLine();
    int ReadSectionCore(int& count, std::vector<std::string>& entries, int hintLine);
    void ReadInto(int& count, std::vector<std::string>& entries, int hintLine);

    std::string programDir_;
    IniErrorSink errorSink_;
    std::string iniPath_;
    std::string iniName_;
    std::string iniFspec_;
    bool fileFound_ = false;
    std::string header_;
    std::string nextHeader_;
    // The line of the file on which NextHeader was found (0: unknown), so that a file
    // holding one header twice is still read through to its end.
    int nextHeaderLine_ = 0;
    int errorState_ = 0;
    FileStepGate gate_;
    std::unique_ptr<CopyState> copy_;
};

}  // namespace vantrell
