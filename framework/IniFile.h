#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vantrell {

// Shows a structural error of a rewrite (errorNumber 1..6, kind 0 or 1, detail) to
// the user and returns; the framework points it at IniErrorBox.
using IniErrorSink = std::function<void(int errorNumber, int kind, const std::string& detail)>;

// Reader and writer of a file of named sections. Entries are numbered from 1:
// entries[0] is never read or written.
class IniFile {
public:
    IniFile() = default;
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

private:
    struct CopyState;

    std::string programDir_;
    IniErrorSink errorSink_;
    std::string iniPath_;
    std::string iniName_;
    std::string iniFspec_;
    bool fileFound_ = false;
    std::string header_;
    std::string nextHeader_;
    int errorState_ = 0;
    CopyState* copyState_ = nullptr;
};

}  // namespace vantrell
