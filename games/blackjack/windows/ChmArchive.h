#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct chmFile;

namespace vantrell::blackjack {

// A compiled HTML help file opened for reading through chmlib.
class ChmArchive {
  public:
    // Opens the file; IsOpen tells whether it could be read as a compiled help file.
    explicit ChmArchive(const std::string& path);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // The bytes of a file inside the archive ("/Default.htm" or "Default.htm"; letter case
    // does not matter); none when it is not there.
    std::optional<std::string> Read(const std::string& name) const;
    // The names of the archive's own files, each starting with "/", in archive order
    // (its internal entries, whose names start with "/#" or "/$" or "::", left out).
    std::vector<std::string> Files() const;

  private:
    chmFile* file_ = nullptr;
};

// One entry of a help file's table of contents.
struct HelpTopic {
    std::string name;
    std::string page;  // a file of the archive, "Rules.htm" or "Rules.htm#anchor"
    int depth = 0;     // 0 for a top-level entry
};

// The entries of a table-of-contents (.hhc) sitemap, in order.
std::vector<HelpTopic> ReadTableOfContents(const std::string& sitemap);

}  // namespace vantrell::blackjack
