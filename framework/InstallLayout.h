#pragma once

#include <string>

namespace vantrell {

// Where an installed program finds its files. `cmake --install` puts the programs into
// <prefix>/bin and the files they read at run time into <prefix>/share/vantrell-games;
// a program in its build folder keeps those files beside itself.

// The folder, relative to the program's folder, that holds the run-time files of an
// installed program.
inline constexpr const char* kInstalledFilesFolder = "../share/vantrell-games";

// The installed run-time files folder of a program in programDir (ending with the
// separator), or "" when the program is not installed.
std::string InstalledFilesDir(const std::string& programDir);
// The folder of the files the program reads at run time (its help files): the installed
// folder, or the program's own folder when it is not installed.
std::string RuntimeFilesDir(const std::string& programDir);

}  // namespace vantrell
