#include "ProgramFolders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Files.h"
#include "LineFiles.h"
#include "TempFiles.h"

namespace vantrell {

namespace {

bool CanWrite(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Copies from to a new file to, unless to exists by then; a failed copy leaves nothing.
void CopyIfMissing(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return;
    }
    const std::string temp = TempNameBeside(to);
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    bool copied = out >= 0;
    char buffer[64 * 1024];
    ssize_t got = 0;
    while (copied && (got = ::read(in, buffer, sizeof buffer)) != 0) {
        copied = got > 0 && ::write(out, buffer, static_cast<std::size_t>(got)) == got;
    }
    ::close(in);
    if (out >= 0) {
        copied = ::fsync(out) == 0 && ::close(out) == 0 && copied;
        FileStepGate gate;
        // Another program of the family may have copied it first: that copy is kept.
        if (!copied || !PlaceNewFile(temp, to, gate)) {
            ::unlink(temp.c_str());
        }
    }
}

}  // namespace

ProgramFolders ChooseProgramFolders(const std::string& programDir, const std::string& perUserDir,
                                    const std::vector<std::string>& fileNames, bool installed) {
    ProgramFolders folders;
    folders.program = WithSeparator(programDir);
    if (!installed && CanWrite(folders.program)) {
        folders.data = folders.program;
        return folders;
    }
    const std::string data = WithSeparator(perUserDir);
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error || !CanWrite(data)) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        folders.problem = "The program's folder " + folders.program +
                          " cannot be written, and the folder " + data +
                          " cannot be used either: " + reason + ".";
        return folders;
    }
    folders.data = data;
    // The first file is the game's INI file: without it the game has not used this folder
    // yet.
    if (!fileNames.empty() && !FileExists(data + fileNames.front())) {
        for (const std::string& name : fileNames) {
            if (FileExists(folders.program + name) && !FileExists(data + name)) {
                CopyIfMissing(folders.program + name, data + name);
            }
        }
    }
    return folders;
}

}  // namespace vantrell
