#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Files.h"
#include "IniFile.h"
#include "TempFiles.h"
#include "TempFolder.h"

namespace vantrell {

// One structural error as the file showed it.
struct ShownError {
    int number;
    int kind;
    std::string detail;
    bool operator==(const ShownError&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownError& error) {
    return out << "#" << error.number << " kind " << error.kind << ": " << error.detail;
}

// A temporary folder holding "Test.ini" and a section file on it whose error boxes are
// recorded.
class IniFileFixture : public ::testing::Test {
  protected:
    TempFolder folder;
    std::vector<ShownError> shown;
    const std::string path = folder.File("Test.ini");

    std::unique_ptr<IniFile> OpenIni() {
        auto ini = std::make_unique<IniFile>(
            folder.Path(), [this](int number, int kind, const std::string& detail) {
                shown.push_back({number, kind, detail});
            });
        ini->SetIniName("Test.ini");
        return ini;
    }
    std::string Content() const { return ReadWholeFile(path); }
    void Store(const std::string& bytes) const { WriteWholeFile(path, bytes); }
    bool TempLeft() const { return TempFilesIn(folder.Path()) > 0; }
};

// An entries list as the class takes it: entry 0 unused.
inline std::vector<std::string> Entries(std::initializer_list<std::string> values) {
    std::vector<std::string> entries{""};
    entries.insert(entries.end(), values);
    return entries;
}

}  // namespace vantrell
