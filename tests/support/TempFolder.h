#pragma once

#include <string>

namespace vantrell {

// A fresh empty folder that is removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder, ending with the separator.
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

std::string ReadWholeFile(const std::string& path);
// How many temporary files of section-file rewrites the folder holds.
int TempFilesIn(const std::string& folder);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace vantrell
