#pragma once

#include <string>
#include <vector>

#include "GameProfile.h"
#include "IniFile.h"
#include "Random.h"
#include "Services.h"
#include "SoundTable.h"

namespace vantrell {

// The process-wide records of one game program: its profile, the sound table, the
// random generator and the section files that live for the whole run. The entry
// routine owns the one instance and hands it to the windows.
class Framework {
  public:
    // programDir is where the program keeps its files; installDir, where the program
    // itself is (the same folder when empty).
    Framework(Services& services, std::string programDir, std::string installDir = {});
    Framework(const Framework&) = delete;
    Framework& operator=(const Framework&) = delete;

    Services& services;
    GameProfile profile;
    SoundTable sounds;
    // Clock-seeded in play; a test hands in its own source with random.Use.
    SharedRandom random;

    IniFile gameIni;
    // The launcher's games and players files, opened only when it is found.
    IniFile gamesFile;
    IniFile playersFile;
    // The game's section of the games file, entries 1 to 8 (entry 0 is not used).
    std::vector<std::string> LauncherGameEntry;
    // "yyyymmdd" of the last time the current players were written.
    std::string NamesTimeStamp;
    // Settings and game strings as at the last read or write of the game INI file.
    std::string SavedSettings;
    std::string SavedGameString;

    // The program's own folder, ending with the separator.
    const std::string& AppDir() const { return programDir_; }
    // Where the program itself is installed: AppDir, unless that folder cannot be
    // written and the files are kept in the per-user folder.
    const std::string& InstallDir() const { return installDir_; }
    // The program's title in error boxes: the game's short name.
    const std::string& ProgramTitle() const { return profile.GameName; }
    std::string TodayStamp() const;  // "yyyymmdd"

    [[noreturn]] void ErrorReport(const std::string& source, int errorNumber, int kind,
                                  const std::string& detail = {});
    void IniErrorBox(const std::string& source, int errorNumber, int kind,
                     const std::string& detail = {});
    // The text both error boxes show; where is " in " or " in form/module ".
    std::string ErrorMessage(const std::string& source, int errorNumber, int kind,
                             const std::string& detail, const std::string& where) const;

    int LoadSound(const std::string& name, const std::string& type = "WAVS");
    void PlaySound(int number, bool wait = false);
    // Plays only when the sound option is on.
    void PlayIfSoundOn(int number, bool wait = false);
    // The loaded sound of that resource name, when the sound option is on.
    void PlayIfSoundOn(const std::string& name, bool wait = false);

    // Where every IniFile of this program sends its structural errors: IniErrorBox
    // with the program's title as source. Construct files as IniFile(AppDir(), IniErrors()).
    IniErrorSink IniErrors();

  private:
    std::string programDir_;
    std::string installDir_;
};

}  // namespace vantrell
