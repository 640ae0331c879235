/*
 * Gives each test a private folder, made with mkdtemp under the system temporary directory and
 * removed with all its contents on destruction. Also provides whole-file read and write helpers,
 * and a count of the rewrite temp files a folder holds.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "TempFiles.h"

namespace vantrell {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantrell-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the buffer itself, so afterwards pattern holds the real
    // folder name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    // The trailing separator lets File and callers append a bare file name.
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    // Removal errors are swallowed, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadWholeFile(const std::string& path) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int TempFilesIn(const std::string& folder) {
    int count = 0;
    std::error_code error;
    // An unreadable folder sets error and leaves the iterator at its end, giving a count of 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (IsTempName(entry.path().filename().string())) {
            ++count;
        }
    }
    return count;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace vantrell
