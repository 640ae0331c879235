/*
 * Keeps players' records in an INI-style file, one section per player, and applies each finished
 * game as an update function. RecordUpdate changes the record in memory, queues the update for the
 * player and calls SaveUnsaved. For each queued player, SaveUnsaved re-reads the section under the
 * file lock, replays the updates and writes the result back. Games stay queued until a save
 * succeeds, and ReadStats replays them, so readers see them before they reach the disk.
 */
#include "Stats.h"

#include <algorithm>
#include <unordered_set>

#include "Format.h"
#include "Framework.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr int kCommonValues = 5;

// The file's status for the caller: 0 done, 1 file or section missing, 2 failure.
int Status(int errorState) {
    switch (errorState) {
        case 0:
            return 0;
        case 3:
        case 4:
            return 1;
        default:
            return 2;
    }
}

void SetNumber(StatsValues& values, int k, long long number) {
    values[static_cast<std::size_t>(k)] = std::to_string(number);
}

void AddTo(StatsValues& values, int k, long long amount) {
    SetNumber(values, k, AddSaturating(StatsNumber(values, k), amount));
}

bool HasGames(const StatsValues& values) {
    // Number 1 is the games played.
    return StatsNumber(values, 1) > 0;
}

double PerGame(const StatsValues& values, int k) {
    // The divisor is games played. LTAverage calls this only after HasGames, so it is never zero
    // there.
    return static_cast<double>(StatsNumber(values, k)) /
           static_cast<double>(StatsNumber(values, 1));
}

}  // namespace

StatsValues ZeroStats(int valueCount) {
    // N + 1 entries, with index 0 unused. A negative count still gives one entry.
    StatsValues values(static_cast<std::size_t>(std::max(valueCount, 0)) + 1, "0");
    values[0].clear();
    return values;
}

long long StatsNumber(const StatsValues& values, int k) {
    // Index 0 and indexes past the end read as 0, so a short record never throws.
    return k >= 1 && static_cast<std::size_t>(k) < values.size()
               ? NumericValue(values[static_cast<std::size_t>(k)])
               : 0;
}

StatsFile::StatsFile() = default;
StatsFile::~StatsFile() = default;

void StatsFile::OpenStats(Framework& framework, const std::string& fileName, int valueCount) {
    // Closing first gives the previous file's queued games one more save before they are dropped.
    CloseStats();
    framework_ = &framework;
    file_ = std::make_unique<IniFile>(framework.AppDir(), framework.IniErrors());
    file_->SetINIpath(framework.AppDir());
    file_->SetIniName(fileName);
    valueCount_ = valueCount;
}

void StatsFile::CloseStats() {
    if (file_) {
        // A null values pointer means no record in memory is refreshed and no message is shown.
        SaveUnsaved({}, nullptr);
    }
    // Games that still could not be saved are discarded here.
    unsaved_.clear();
    toldNotSaved_ = false;
    file_.reset();
}

void StatsFile::SetFileStepHookForTest(FileStepGate::Hook hook) {
    if (file_) {
        file_->SetFileStepHookForTest(std::move(hook));
    }
}

int StatsFile::ReadStats(const std::string& playerName, StatsValues& values) {
    // The file's record comes first, then each queued update of this player in order.
    const int status = ReadFromFile(playerName, values);
    for (const UnsavedGames& games : unsaved_) {
        if (games.playerName == playerName) {
            for (const StatsUpdate& update : games.updates) {
                update(values);
            }
        }
    }
    return status;
}

int StatsFile::ReadFromFile(const std::string& playerName, StatsValues& values) {
    // Starting from zeros means a missing section or a failed read leaves N zeros.
    values = ZeroStats(valueCount_);
    if (!file_ || playerName.empty()) {
        return 1;
    }
    file_->SetSecName(playerName);
    int count = 0;
    StatsValues entries(1);
    file_->ReadSection(count, entries);
    const int status = Status(file_->ErrorState());
    if (status == 0) {
        // At most N numbers are copied. For example, a section of 3 numbers with N 5 leaves
        // numbers 4 and 5 as "0", and numbers past N are ignored.
        for (int k = 1; k <= std::min(count, valueCount_); ++k) {
            values[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k)];
        }
    }
    return status;
}

int StatsFile::WriteStats(const std::string& playerName, const StatsValues& values) {
    if (!file_ || playerName.empty()) {
        return 2;
    }
    // Starting from zeros writes "0" for any number that values lacks.
    StatsValues entries = ZeroStats(valueCount_);
    for (int k = 1; k <= valueCount_ && static_cast<std::size_t>(k) < values.size(); ++k) {
        entries[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(k)];
    }
    file_->SetSecName(playerName);
    file_->WriteSection(valueCount_, entries, 0);
    return Status(file_->ErrorState());
}

int StatsFile::DeleteStats(const std::string& playerName) {
    if (!file_ || playerName.empty()) {
        return 2;
    }
    // Games waiting to be saved are cleared with the record.
    std::erase_if(unsaved_, [&playerName](const UnsavedGames& games) {
        return games.playerName == playerName;
    });
    file_->SetSecName(playerName);
    file_->DeleteSection();
    return Status(file_->ErrorState());
}

std::vector<std::string> StatsFile::ListStatsPlayers(int limit) {
    std::vector<std::string> names;
    if (!file_) {
        return names;
    }
    std::unordered_set<std::string> seen;
    int count = 0;
    StatsValues entries(1);
    file_->ReadFirst(count, entries);
    while (file_->ErrorState() == 0) {
        const std::string name = file_->SecName();
        // A file holding two sections of one name would lead the reader back to the
        // first of them for ever; the listing ends there.
        if (!seen.insert(name).second) {
            break;
        }
        names.push_back(name);
        // A limit of zero or less lists every section.
        if (limit > 0 && static_cast<int>(names.size()) >= limit) {
            break;
        }
        file_->ReadNext(count, entries);
    }
    return names;
}

void StatsFile::RecordGame(const std::string& playerName, StatsValues& values, long long score,
                           bool won) {
    RecordUpdate(playerName, values,
                 [score, won](StatsValues& record) { AddGameToStats(record, score, won); });
}

void StatsFile::RecordUpdate(const std::string& playerName, StatsValues& values,
                             const StatsUpdate& update) {
    // The record is widened to N numbers before the update, so the update's indexes exist.
    if (values.size() < static_cast<std::size_t>(valueCount_) + 1) {
        values.resize(static_cast<std::size_t>(valueCount_) + 1, "0");
    }
    // The record in memory changes even when there is no file or name; such a game is just not
    // queued.
    update(values);
    if (!file_ || playerName.empty()) {
        return;
    }
    // Each player has one queue entry, and its updates keep the order the games ended.
    const auto mine =
        std::find_if(unsaved_.begin(), unsaved_.end(),
                     [&](const UnsavedGames& games) { return games.playerName == playerName; });
    if (mine != unsaved_.end()) {
        mine->updates.push_back(update);
    } else {
        unsaved_.push_back({playerName, {update}});
    }
    // Every player's queued games are tried, not only this player's.
    SaveUnsaved(playerName, &values);
}

bool StatsFile::Save(const UnsavedGames& games, StatsValues& written) {
    // Failing to take the lock counts as a failed save, and the games stay queued.
    if (!file_->LockFile()) {
        return false;
    }
    StatsValues record;
    // Status 1 (a missing section) is accepted: a new player's first save starts from zeros.
    bool saved = ReadFromFile(games.playerName, record) != 2;
    if (saved) {
        for (const StatsUpdate& update : games.updates) {
            update(record);
        }
        saved = WriteStats(games.playerName, record) == 0;
    }
    // The lock is released whether or not the write succeeded.
    file_->UnlockFile();
    if (saved) {
        written = std::move(record);
    }
    return saved;
}

void StatsFile::SaveUnsaved(const std::string& currentName, StatsValues* values) {
    std::string reason;
    for (auto games = unsaved_.begin(); games != unsaved_.end();) {
        StatsValues written;
        if (Save(*games, written)) {
            // Only the current player's freshly written record replaces the caller's record.
            if (values != nullptr && games->playerName == currentName) {
                *values = std::move(written);
            }
            games = unsaved_.erase(games);
        } else {
            if (reason.empty()) {
                // Only the first failure's reason is reported.
                reason = file_->FailureReason();
            }
            ++games;
        }
    }
    // The flag resets once everything is saved, so a later failure is reported again. With values
    // null, as from CloseStats, nothing is shown.
    if (unsaved_.empty()) {
        toldNotSaved_ = false;
    } else if (values != nullptr && !toldNotSaved_) {
        toldNotSaved_ = true;
        TellNotSaved(reason);
    }
}

void StatsFile::TellNotSaved(const std::string& reason) {
    const std::string& game = framework_->profile.GameName;
    MessageRequest box;
    box.title = game;
    box.text = "Your statistics could not be saved.\r\n\n" + file_->IniFspec() + "\r\n" + reason +
               "\r\n\nThey are kept while " + game +
               " runs and saved at the end of the next game or when " + game + " closes.";
    box.icon = BoxIcon::Exclamation;
    box.buttons = BoxButtons::Ok;
    framework_->services.ShowMessage(box);
}

void AddGameToStats(StatsValues& values, long long score, bool won, int lowEntry, int highEntry) {
    // Five common numbers plus the unused index 0 need six entries.
    if (values.size() < kCommonValues + 1) {
        values.resize(kCommonValues + 1, "0");
    }
    AddTo(values, 1, 1);
    if (won) {
        AddTo(values, 2, 1);
    }
    // The count has already been raised, so a count of 1 marks the first game. For example, a
    // first game of 40 sets low 40, high 40 and total 40, and a second game of 25 then lowers low
    // to 25.
    const bool first = StatsNumber(values, 1) <= 1;
    if (first || StatsNumber(values, lowEntry) > score) {
        SetNumber(values, lowEntry, score);
    }
    if (first || StatsNumber(values, highEntry) < score) {
        SetNumber(values, highEntry, score);
    }
    AddTo(values, 5, score);
}

std::string LTAverage(const StatsValues& values) {
    // The "0.00" text is fixed and does not come from the format.
    return HasGames(values) ? FormatNumber(PerGame(values, 5), "##.0") : "0.00";
}

std::vector<StatsRow> StatsRows(StatsFile& stats, const std::string& currentName,
                                const StatsValues& currentValues, int otherRows) {
    std::vector<StatsRow> rows{{currentName, currentValues}};
    // One extra name is asked for because the current player may be among them. With otherRows 7,
    // at most 8 rows result.
    for (const std::string& name : stats.ListStatsPlayers(otherRows + 1)) {
        if (static_cast<int>(rows.size()) > otherRows) {
            break;
        }
        if (name == currentName) {
            continue;
        }
        StatsRow row{name, {}};
        // The read status is ignored, so a failed read shows zeros for that player.
        stats.ReadStats(name, row.values);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vantrell
