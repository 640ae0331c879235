/*
 * Builds the program's shared records and gives the windows error boxes and sound calls, all
 * through the Services interface. Both error boxes show the text ErrorMessage builds; ErrorReport
 * then ends the run, while IniErrorBox only shows it.
 */
#include "Framework.h"

#include <cstdlib>

#include "Dates.h"
#include "Files.h"

namespace vantrell {

// Members are set in declaration order: the three IniFile objects get programDir before it is
// moved into programDir_, and installDir_ comes after programDir_, so it can copy the finished
// folder.
Framework::Framework(Services& services_, std::string programDir, std::string installDir)
    : services(services_),
      gameIni(programDir, IniErrors()),
      gamesFile(programDir, IniErrors()),
      playersFile(programDir, IniErrors()),
      programDir_(WithSeparator(std::move(programDir))),
      installDir_(installDir.empty() ? programDir_ : WithSeparator(std::move(installDir))) {}

std::string Framework::TodayStamp() const {
    return DateStamp(services.Today());
}

IniErrorSink Framework::IniErrors() {
    // The sink keeps this pointer, so errors from any IniFile built with it reach this framework's
    // box, with the program title as source.
    return [this](int errorNumber, int kind, const std::string& detail) {
        IniErrorBox(ProgramTitle(), errorNumber, kind, detail);
    };
}

std::string Framework::ErrorMessage(const std::string& source, int errorNumber, int kind,
                                    const std::string& detail, const std::string& where) const {
    std::string kindText;
    // Kinds other than 0 and 1 get no label. Kind 1, number 7 and source "GameCore Module" give
    // "Unexpected error encountered in <title>", a blank line, then "Error #7 in GameCore Module".
    if (kind == 0) {
        kindText = "Possible programming bug";
    } else if (kind == 1) {
        kindText = "Unexpected error";
    }
    std::string message = kindText + " encountered in " + ProgramTitle() + "\r\n\r\nError #" +
                          std::to_string(errorNumber) + where + source;
    if (!detail.empty()) {
        message += "\r\n\nError:  " + detail;
    }
    return message;
}

void Framework::ErrorReport(const std::string& source, int errorNumber, int kind,
                            const std::string& detail) {
    MessageRequest box;
    box.title = "Vantrell";
    box.text = ErrorMessage(source, errorNumber, kind, detail, " in ");
    box.icon = BoxIcon::Critical;
    box.buttons = BoxButtons::Ok;
    services.ShowMessage(box);
    services.EndProgram(1);
    std::abort();  // EndProgram never returns
}

void Framework::IniErrorBox(const std::string& source, int errorNumber, int kind,
                            const std::string& detail) {
    MessageRequest box;
    box.title = "Vantrell";
    box.text = ErrorMessage(source, errorNumber, kind, detail, " in form/module ");
    box.icon = BoxIcon::None;
    box.buttons = BoxButtons::Ok;
    services.ShowMessage(box);
}

int Framework::LoadSound(const std::string& name, const std::string& type) {
    return sounds.LoadSound(services, name, type);
}

void Framework::PlaySound(int number, bool wait) {
    sounds.PlaySound(services, number, wait);
}

void Framework::PlayIfSoundOn(const std::string& name, bool wait) {
    PlayIfSoundOn(profile.Sounds(name), wait);
}

void Framework::PlayIfSoundOn(int number, bool wait) {
    if (profile.SoundOn) {
        PlaySound(number, wait);
    }
}

}  // namespace vantrell
