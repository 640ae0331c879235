#pragma once

#include <string>

namespace vantrell {

constexpr char kPathSeparator = '/';

// The folder of the running program, ending with the separator.
std::string ExecutableDir();
// A folder text with the separator appended when missing.
std::string WithSeparator(std::string folder);
// True when a file of that path exists; an error while looking counts as false.
bool FileExists(const std::string& path);

}  // namespace vantrell
