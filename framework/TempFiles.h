#pragma once

#include <string>

namespace vantrell {

// The file that a rewrite of path really changes: path itself or, when path is a
// symbolic link, the file it leads to (a link is written through, never replaced).
std::string ResolveLinks(const std::string& path);

// A name for a new temporary file beside target that no other program uses: target's
// name, this program's process id and a random part, as in
// "Lanwick.ini.IniFile-1234-9f3a1c07.TMP".
std::string TempNameBeside(const std::string& target);

// Removes the temporary files beside target that programs no longer running left there
// (a program killed in the middle of a rewrite). Those of running programs stay.
void RemoveStaleTemps(const std::string& target);

// True when name is one of the temporary files of a rewrite of a file in its folder.
bool IsTempName(const std::string& name);

}  // namespace vantrell
