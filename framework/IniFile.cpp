#include "IniFile.h"

namespace vantrell {

struct IniFile::CopyState {};

IniFile::IniFile(std::string programDir, IniErrorSink errorSink)
    : programDir_(std::move(programDir)), errorSink_(std::move(errorSink)) {}
IniFile::~IniFile() = default;
void IniFile::SetINIpath(const std::string&) {}
void IniFile::SetIniName(const std::string&) {}
std::string IniFile::SecName() const { return {}; }
void IniFile::SetSecName(const std::string&) {}
std::string IniFile::ErrorDescrip() const { return ErrorText(errorState_); }
std::string IniFile::ErrorText(int) { return {}; }
void IniFile::WriteSection(int, const std::vector<std::string>&, int) {}
void IniFile::DeleteSection() {}
void IniFile::ReadSection(int&, std::vector<std::string>&) {}
void IniFile::ReadFirst(int&, std::vector<std::string>&) {}
void IniFile::ReadNext(int&, std::vector<std::string>&) {}
int IniFile::TMP(const std::string&, int, int, const std::vector<std::string>&) { return 0; }

}  // namespace vantrell
