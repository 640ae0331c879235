/*
 * Reads a compiled help file through chmlib. The handle opens in the constructor and closes in the
 * destructor, and it stays null when the file cannot be opened. Read resolves one file by name and
 * copies out all of its bytes, and Files lists the archive's non-internal files.
 * ReadTableOfContents turns a sitemap's nested lists into a flat list of topics, each with its
 * nesting depth.
 */
#include "ChmArchive.h"

#include <chm_lib.h>

#include <algorithm>
#include <regex>

namespace vantrell::blackjack {

namespace {

bool IsInternal(const std::string& name) {
    // rfind with position 0 only checks for a prefix.
    return name.rfind("/#", 0) == 0 || name.rfind("/$", 0) == 0 || name.rfind("::", 0) == 0;
}

int CollectFile(chmFile*, chmUnitInfo* unit, void* context) {
    auto* names = static_cast<std::vector<std::string>*>(context);
    const std::string name = unit->path;
    // Empty names and names ending in "/" are directory entries, not files, and are skipped.
    if (!IsInternal(name) && !name.empty() && name.back() != '/') {
        names->push_back(name);
    }
    return CHM_ENUMERATOR_CONTINUE;
}

// The value of a <param name="..." value="..."> of an object, by the param's name.
std::string ParamValue(const std::string& object, const std::string& param) {
    // The param name goes into the pattern unescaped and must appear before value. The callers
    // pass only the plain words Name and Local.
    const std::regex pattern(
        "<param\\s+name\\s*=\\s*\"" + param + "\"\\s+value\\s*=\\s*\"([^\"]*)\"",
        std::regex::icase);
    std::smatch match;
    return std::regex_search(object, match, pattern) ? match[1].str() : std::string();
}

}  // namespace

ChmArchive::ChmArchive(const std::string& path) : file_(chm_open(path.c_str())) {}

ChmArchive::~ChmArchive() {
    if (file_ != nullptr) {
        chm_close(file_);
    }
}

std::optional<std::string> ChmArchive::Read(const std::string& name) const {
    if (file_ == nullptr || name.empty()) {
        return std::nullopt;
    }
    // Archive paths start with "/", so "Rules.htm" is looked up as "/Rules.htm".
    const std::string path = name.front() == '/' ? name : "/" + name;
    chmUnitInfo unit{};
    if (chm_resolve_object(file_, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(unit.length), '\0');
    // A zero-length file comes back as an empty string without a retrieve call.
    if (unit.length == 0) {
        return bytes;
    }
    const LONGINT64 got =
        chm_retrieve_object(file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    // A short read counts as failure, and no partial bytes are returned.
    if (got != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> ChmArchive::Files() const {
    std::vector<std::string> names;
    if (file_ != nullptr) {
        chm_enumerate(file_, CHM_ENUMERATE_NORMAL, CollectFile, &names);
    }
    return names;
}

std::vector<HelpTopic> ReadTableOfContents(const std::string& sitemap) {
    // Lists open and close with <UL> and </UL>; each entry is an <OBJECT> with its Name
    // and Local params.
    static const std::regex token(
        "<\\s*(/?)\\s*ul\\b[^>]*>|<object\\b[^>]*>([\\s\\S]*?)</object\\s*>", std::regex::icase);
    std::vector<HelpTopic> topics;
    // Starting at -1 lets the first <UL> bring the depth to 0. An object found before any list is
    // held at 0 below.
    int depth = -1;
    for (auto it = std::sregex_iterator(sitemap.begin(), sitemap.end(), token);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (!match[2].matched) {
            // Group 1 captures the slash, so "</UL>" goes up a level and "<UL>" goes down one.
            depth += match[1].length() > 0 ? -1 : 1;
            continue;
        }
        const std::string object = match[2].str();
        HelpTopic topic{ParamValue(object, "Name"), ParamValue(object, "Local"),
                        std::max(depth, 0)};
        // An object with no Name param adds no topic.
        if (!topic.name.empty()) {
            topics.push_back(std::move(topic));
        }
    }
    return topics;
}

}  // namespace vantrell::blackjack
