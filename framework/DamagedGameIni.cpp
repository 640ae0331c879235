/*
 * Handles a game INI file whose contents cannot be read. IsDamagedGameIni picks out the read
 * results that come from the file itself. OfferDefaultSettings reports the error, asks the player
 * whether to start over, and moves the damaged file aside under a name from DamagedCopyName. That
 * name is found by probing the folder for numbered names. The move picks a fresh name again if the
 * chosen one is taken between the probe and the move.
 */
#include "DamagedGameIni.h"

#include <cerrno>
#include <cstring>

#include "Files.h"
#include "Framework.h"
#include "LineFiles.h"

namespace vantrell {

namespace {

constexpr int kNoEntries = 3;
constexpr int kSectionNotFound = 4;
constexpr int kUnexpectedError = 1;
constexpr int kMostCopies = 1000;

// Inserts the mark before the last dot, so "Lanwick.ini" with number 2 becomes "Lanwick (damaged
// 2).ini"; a name without a dot gets the mark at its end.
std::string NumberedCopyName(const std::string& fileName, int number) {
    const std::size_t dot = fileName.rfind('.');
    const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : fileName.substr(dot);
    const std::string mark =
        number == 1 ? " (damaged)" : " (damaged " + std::to_string(number) + ")";
    return stem + mark + extension;
}

// Every question box carries the game's name as its title.
BoxAnswer Ask(Framework& framework, const std::string& text, BoxIcon icon, BoxButtons buttons) {
    MessageRequest box;
    box.title = framework.profile.GameName;
    box.text = text;
    box.icon = icon;
    box.buttons = buttons;
    return framework.services.ShowMessage(box);
}

}  // namespace

bool IsDamagedGameIni(int iniResult) {
    return iniResult == kNoEntries || iniResult == kSectionNotFound;
}

std::string DamagedCopyName(const std::string& folder, const std::string& fileName) {
    int number = 1;
    // Probing stops at kMostCopies, so once 999 numbered copies exist the name numbered 1000 is
    // returned without being checked.
    while (number < kMostCopies && FileExists(folder + NumberedCopyName(fileName, number))) {
        ++number;
    }
    return NumberedCopyName(fileName, number);
}

void OfferDefaultSettings(Framework& framework, const std::string& source, int errorNumber,
                          const std::string& detail) {
    MessageRequest error;
    error.title = "Vantrell";
    // The error box comes first and carries no buttons to answer, so the question below always
    // follows it.
    error.text = framework.ErrorMessage(source, errorNumber, kUnexpectedError, detail, " in ");
    error.icon = BoxIcon::Critical;
    framework.services.ShowMessage(error);

    const IniFile& ini = framework.gameIni;
    const std::string& game = framework.profile.GameName;
    std::string copyName = DamagedCopyName(ini.INIpath(), ini.IniName());
    // Any answer but Yes asks the services to end the program with status 1.
    if (Ask(framework,
            "The settings file " + ini.IniFspec() + " is damaged.\r\n\nStart " + game +
                " with the default settings? The damaged file is kept as " + copyName + ".",
            BoxIcon::Question, BoxButtons::YesNo) != BoxAnswer::Yes) {
        framework.services.EndProgram(1);
    }
    FileStepGate gate;
    // The loop below retries only while errno reports EEXIST, each time probing the folder again
    // for a free numbered name.
    bool kept = PlaceNewFile(ini.IniFspec(), ini.INIpath() + copyName, gate);
    // Another program may have taken the name meanwhile.
    while (!kept && errno == EEXIST) {
        copyName = DamagedCopyName(ini.INIpath(), ini.IniName());
        kept = PlaceNewFile(ini.IniFspec(), ini.INIpath() + copyName, gate);
    }
    // The message uses the last name tried and the errno left by the failed placement.
    if (!kept) {
        Ask(framework,
            "The damaged settings file could not be kept as " + copyName + ": " +
                std::strerror(errno) + ".",
            BoxIcon::Critical, BoxButtons::Ok);
        framework.services.EndProgram(1);
    }
}

}  // namespace vantrell
