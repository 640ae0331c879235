/*
 * Picks the folder of run-time files: the installed share folder, relative to the program's
 * folder, when it exists as a directory, otherwise the program's own folder.
 */
#include "InstallLayout.h"

#include <filesystem>
#include <system_error>

#include "Files.h"

namespace vantrell {

std::string InstalledFilesDir(const std::string& programDir) {
    if (programDir.empty()) {
        return {};
    }
    const std::filesystem::path folder =
        std::filesystem::path(WithSeparator(programDir)) / kInstalledFilesFolder;
    std::error_code error;
    // A folder that cannot be checked counts as not installed, so RuntimeFilesDir falls back.
    if (!std::filesystem::is_directory(folder, error) || error) {
        return {};
    }
    return WithSeparator(folder.lexically_normal().string());
}

std::string RuntimeFilesDir(const std::string& programDir) {
    const std::string installed = InstalledFilesDir(programDir);
    return installed.empty() ? WithSeparator(programDir) : installed;
}

}  // namespace vantrell
