/*
 * Names, finds and clears the temporary files that a rewrite writes beside its target, named
 * "<target>.IniFile-<pid>-<hex>.TMP". TempNameBeside builds such a name, and OwnerOf reads the
 * process id back out of it. RemoveStaleTemps and IsTempName use OwnerOf to tell these files from
 * others. ResolveLinks follows symbolic links so that the rewrite lands on the real file.
 */
#include "TempFiles.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <string_view>

namespace vantrell {

namespace {

constexpr std::string_view kTempMark = ".IniFile-";
constexpr std::string_view kTempEnd = ".TMP";
// Links that lead to links: as many as the system itself follows.
constexpr int kMostLinks = 40;

// The folder part of path with its separator; empty for a name alone.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty text fails, so a name with nothing before the dash, or nothing after it, is rejected.
bool AllOf(std::string_view text, bool (*accepted)(char)) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!accepted(c)) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// The process id in a temporary file's name "<target>.IniFile-<pid>-<hex>.TMP" whose
// target is targetName; 0 when the name is not one of them.
long OwnerOf(std::string_view name, std::string_view targetName) {
    if (name.size() <= targetName.size() || name.substr(0, targetName.size()) != targetName) {
        return 0;
    }
    name.remove_prefix(targetName.size());
    if (name.substr(0, kTempMark.size()) != kTempMark || name.size() < kTempEnd.size() ||
        name.substr(name.size() - kTempEnd.size()) != kTempEnd) {
        return 0;
    }
    name.remove_prefix(kTempMark.size());
    name.remove_suffix(kTempEnd.size());
    const std::size_t dash = name.find('-');
    // At most nine decimal digits keep the id within what std::stol can return. The hex part may
    // have any length, but only of lowercase digits, as "%08x" writes them.
    if (dash == std::string_view::npos || dash > 9 || !AllOf(name.substr(0, dash), IsDigit) ||
        !AllOf(name.substr(dash + 1), IsHexDigit)) {
        return 0;
    }
    return std::stol(std::string(name.substr(0, dash)));
}

bool IsRunning(long pid) {
    // A process that exists but may not be signalled fails with EPERM, not ESRCH, and so counts as
    // running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    for (int n = 0; n < kMostLinks; ++n) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        // A failed read, or a target that fills the whole buffer and may be cut short, stops the
        // walk at the current path.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) {
            return current;
        }
        const std::string leadsTo(target, static_cast<std::size_t>(length));
        // A relative target is read against the link's own folder: "data/a.ini" leading to "b.ini"
        // becomes "data/b.ini".
        current = leadsTo.front() == '/' ? leadsTo : FolderOf(current) + leadsTo;
    }
    return current;
}

std::string TempNameBeside(const std::string& target) {
    // The generator is seeded once, on the first call, and later calls share it.
    static std::mt19937 random{std::random_device{}()};
    char part[16];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
    return target + std::string(kTempMark) + std::to_string(::getpid()) + "-" + part +
           std::string(kTempEnd);
}

void RemoveStaleTemps(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string targetName = NameOf(target);
    DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
    if (entries == nullptr) {
        return;
    }
    const long self = ::getpid();
    while (const dirent* entry = ::readdir(entries)) {
        const long owner = OwnerOf(entry->d_name, targetName);
        // An owner of 0 means the entry is not a temporary file of this target. This program's own
        // files are left alone, as are those whose owner still runs.
        if (owner > 0 && owner != self && !IsRunning(owner)) {
            ::unlink((folder + entry->d_name).c_str());
        }
    }
    ::closedir(entries);
}

bool IsTempName(const std::string& name) {
    const std::size_t mark = name.find(kTempMark);
    // The target is everything before the first ".IniFile-"; an empty target, with the mark at 0,
    // is rejected.
    return mark != std::string::npos && mark > 0 &&
           OwnerOf(name, std::string_view(name).substr(0, mark)) > 0;
}

}  // namespace vantrell
