/*
 * Path helpers built on std::filesystem: a folder text gets a trailing '/' when it lacks one, the
 * program's folder comes from the /proc/self/exe link or else the working folder, and lookup
 * errors count as no file.
 */
#include "Files.h"

#include <filesystem>
#include <system_error>

namespace vantrell {

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator) {
        folder += kPathSeparator;
    }
    return folder;
}

std::string ExecutableDir() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return WithSeparator(std::filesystem::current_path(error).string());
    }
    return WithSeparator(exe.parent_path().string());
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) && !error;
}

}  // namespace vantrell
