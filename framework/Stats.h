#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "IniFile.h"

namespace vantrell {

class Framework;

// One player's statistics record: N numbers held as decimal text, numbered from 1
// (values[0] is never used). In the patience games: 1 games played, 2 games won,
// 3 lowest score, 4 highest score, 5 sum of the scores (Quintel keeps its best score
// in 3 and its worst in 4; Blackjack has 19 numbers of its own).
using StatsValues = std::vector<std::string>;

// A change that a finished game makes to its player's record.
using StatsUpdate = std::function<void(StatsValues&)>;

// A record of N zeros.
StatsValues ZeroStats(int valueCount);
// The numeric value of number k; an empty or missing text counts as 0.
long long StatsNumber(const StatsValues& values, int k);

// The statistics file of a game ("Lanwick.Dat" and so on) in the program's folder:
// one section per player, named exactly as the player (letter case included), holding
// the N numbers of the player's record. Sections stay in the order players first
// finished a game. The main window owns one for its lifetime.
class StatsFile {
  public:
    StatsFile();
    ~StatsFile();
    StatsFile(const StatsFile&) = delete;
    StatsFile& operator=(const StatsFile&) = delete;

    // Prepares the file of that name in the program's folder and remembers N.
    void OpenStats(Framework& framework, const std::string& fileName, int valueCount);
    // Tries once more to save the records that could not be saved, then lets the file go.
    void CloseStats();
    bool IsOpen() const { return file_ != nullptr; }
    int ValueCount() const { return valueCount_; }

    // The player's record, numbers 1 to N. A missing file or section, or a failed read,
    // gives N zeros; a damaged section with fewer than N numbers is completed with "0".
    // Games not saved yet are counted in. Returns 0 when read, 1 when the file or
    // section is missing, 2 on any other failure.
    int ReadStats(const std::string& playerName, StatsValues& values);
    // Writes numbers 1 to N as the player's section, replaced where it stands or
    // appended when new (a missing number is written as "0"). Returns 0 when written.
    int WriteStats(const std::string& playerName, const StatsValues& values);
    // Removes the player's section. Returns 0 when removed.
    int DeleteStats(const std::string& playerName);
    // The names of the file's sections in file order; at most `limit` of them when
    // limit is positive.
    std::vector<std::string> ListStatsPlayers(int limit = 0);

    // The end of a game: update is applied to values (the record in memory) and to the
    // record as the file holds it now, which another program may have changed, and that
    // is written back under the file's lock; values then holds what was written. When
    // the file cannot be written the game stays in memory and is saved with the next
    // game's record or at CloseStats; the player is told once, with the reason.
    void RecordUpdate(const std::string& playerName, StatsValues& values,
                      const StatsUpdate& update);
    // RecordUpdate with the standard update (AddGameToStats).
    void RecordGame(const std::string& playerName, StatsValues& values, long long score, bool won);
    // Whether games are waiting in memory for the file to be writable.
    bool HasUnsavedGames() const { return !unsaved_.empty(); }

    // Tests only: see IniFile::SetFileStepHookForTest.
    void SetFileStepHookForTest(FileStepGate::Hook hook);

  private:
    struct UnsavedGames {
        std::string playerName;
        std::vector<StatsUpdate> updates;
    };

    int ReadFromFile(const std::string& playerName, StatsValues& values);
    // Writes the player's record as the file holds it with the unsaved updates applied.
    bool Save(const UnsavedGames& games, StatsValues& written);
    // Saves every player's unsaved games; the current player's record lands in values.
    void SaveUnsaved(const std::string& currentName, StatsValues* values);
    void TellNotSaved(const std::string& reason);

    std::unique_ptr<IniFile> file_;
    Framework* framework_ = nullptr;
    int valueCount_ = 0;
    std::vector<UnsavedGames> unsaved_;
    bool toldNotSaved_ = false;
};

// The standard update at the end of a game: games + 1, wins + 1 when won, the low and
// high scores replaced on the first game or when the score passes them, the total +
// score. Quintel keeps its best score first: it passes lowEntry 4 and highEntry 3.
// A record shorter than five numbers is completed with "0" first.
void AddGameToStats(StatsValues& values, long long score, bool won, int lowEntry = 3,
                    int highEntry = 4);

// The main window's lifetime average: "0.00" before the first game, else the total
// divided by the games in the format "##.0".
std::string LTAverage(const StatsValues& values);
// One row of the statistics window.
struct StatsRow {
    std::string name;
    StatsValues values;
};

// The rows the statistics window shows: the current player's in-memory record first,
// then up to `otherRows` other players of the file in file order, each read from the
// file; a section named exactly as the current player is not repeated.
std::vector<StatsRow> StatsRows(StatsFile& stats, const std::string& currentName,
                                const StatsValues& currentValues, int otherRows = 7);

}  // namespace vantrell
