// Quintel's top-score list: reading and writing it, choosing a listed game to replay or to
// see, and recording each game's end in it and in the player's statistics.
#include "CardDeck.h"
#include "QuintelGame.h"
#include "QuintelTable.h"
#include "Stats.h"
#include "Text.h"

namespace vantrell {

using namespace quintel;

namespace {

// RenderTopScores fills these four controls in this order (numbers, names, scores, dates).
// IsTopScoreList accepts any of them, so a click on row 2 of the dates list chooses the same entry
// as a click on row 2 of the numbers list.
const char* const kListNames[] = {"lstHighNum", "lstHighNames", "lstHighScores", "lstHighDates"};

bool IsTopScoreList(const ControlRef& control) {
    for (const char* name : kListNames) {
        if (control == ControlRef(name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Without an open file both words do nothing. The word is compared after upper-casing, so the
// "Write" that RecordTopScore passes matches "WRITE".
void QuintelGame::IOHighScores(const std::string& word) {
    if (!topScoresFile_.IsOpen()) {
        return;
    }
    const std::string upper = UpperCase(word);
    if (upper == "READ") {
        topScoresFile_.Read(state.topScores);
    } else if (upper == "WRITE") {
        topScoresFile_.Write(state.topScores);
    }
}

// Rebuilds the four lists' text from the table and today's date. RenderTopScores later copies it
// into the controls.
void QuintelGame::ShowTopScoreList() {
    state.lists = quintel::ShowTopScoreList(state.topScores, framework.services.Today());
}

void QuintelGame::ShowTopScoreHint() {
    state.hint = kTopScoreHint;
    state.hintCentred = false;
}

// Rows count from 0 and entries from 1, so row 2 picks entry 3. Clicks are ignored in mid-game
// (cardsToTurn neither 25 nor 0) and on rows with no listed entry. This only opens the choice
// frame; GameChange acts on the option picked.
void QuintelGame::GameRowClick(const ControlRef& control, int row) {
    if (!IsTopScoreList(control) || !state.MayChooseListedGame() ||
        !state.topScores.IsListed(row + 1)) {
        return;
    }
    state.chosenEntry = row + 1;
    state.optionsOpen = true;
}

// RenderTopScores resets every option's value to 0, so only an option just set passes the value
// check. The entry is read before CloseOptions, because that zeroes chosenEntry. Index 0 plays the
// entry, index 1 shows it, and index 2 (Cancel) only closes the frame.
void QuintelGame::GameChange(const ControlRef& control, int value) {
    if (control.name != "optOld" || value == 0 || !state.optionsOpen) {
        return;
    }
    const int n = state.chosenEntry;
    state.CloseOptions();
    if (control.index == 0) {
        state.dealSlot = n;
        GameStart(StartKind::Old);
    } else if (control.index == 1) {
        ShowPlayedGame(n);
    }
}

// Fails on a slot that is not listed, or on a game the current player met within the recent-play
// window checked by PlayedRecently.
bool QuintelGame::PrepareOldGame() {
    const int n = state.dealSlot;
    if (!state.topScores.IsListed(n)) {
        return false;
    }
    const TopScoreEntry& entry = state.topScores[n];
    if (PlayedRecently(entry, profile.Current().Name, framework.services.Today())) {
        Inform(kPlayedRecently, BoxIcon::Information);
        // The deck deals nothing until another game is chosen or started.
        state.cardsToTurn = 0;
        return false;
    }
    state.hint = "Playing Game #" + std::to_string(n);
    state.hintCentred = true;
    state.viewing = false;
    state.repeating = false;
    // The entry's history becomes the deal: StoredCard takes each turned card from the matching
    // group of this record.
    state.dealRecord = entry.History;
    return true;
}

// Replays a listed entry's record onto an empty board with no deck involved. viewing is set so
// that RecordTopScore, at the end, marks the entry with MarkPlayed instead of scoring it.
void QuintelGame::ShowPlayedGame(int n) {
    if (!state.topScores.IsListed(n)) {
        return;
    }
    state.dealSlot = n;
    state.viewing = true;
    state.repeating = true;
    // A repeat follows a game played, never one shown.
    state.repeatOffered = false;
    state.dealRecord = state.topScores[n].History;
    // Only the shown game's cards stand on the board, also when its record breaks off.
    state.ClearBoard();
    // Indexed by card number, with index 0 unused. A card already shown, or a cell already filled,
    // counts as corruption just as an unreadable group does.
    std::array<bool, 53> shown{};
    // Each group is placed and scored as in play. If group 10 names cell 30, the message appears
    // and the board keeps the ten cards before it.
    for (int k = 0; k < kCardsPerGame; ++k) {
        const std::optional<RecordedMove> move = ReadMove(state.dealRecord, k);
        if (!move || shown[static_cast<std::size_t>(move->card)] ||
            state.grid[static_cast<std::size_t>(move->cell)] != 0) {
            Inform(kCorruptShow, BoxIcon::Information);
            break;
        }
        shown[static_cast<std::size_t>(move->card)] = true;
        state.grid[static_cast<std::size_t>(move->cell)] = move->card;
        ScoreLines(state.grid, move->cell, state.lineScores);
        state.ShowTotal();
    }
    // GameEnd runs first and cardsToTurn is zeroed afterwards. The deck then deals nothing, and
    // MayChooseListedGame lets another entry be chosen.
    GameEnd();
    state.cardsToTurn = 0;
}

// The question defaults to No, so only an explicit Yes discards the list.
void QuintelGame::StartNewTopScoreList() {
    if (AskYesNo(kNewListQuestion, BoxAnswer::No) != BoxAnswer::Yes) {
        return;
    }
    // When the file keeps its list, the next write replaces it with the new one.
    const bool deleted = topScoresFile_.IsOpen() && topScoresFile_.Delete();
    topScoresFile_.SetUnsavedChanges(!deleted);
    // topCount 0 empties the list; entries from 1 to topCount are the only ones counted as listed.
    state.topScores.topCount = 0;
    state.CloseOptions();
    ShowTopScoreList();
}

// With changes not yet saved, the memory list is kept as it is. Otherwise the file's list replaces
// it, and the played entry is found again by matching all four fields. For example, slot 4 in
// memory returns 5 when another program has since listed a higher score.
int QuintelGame::ReadListBeforeChange(int slot) {
    if (topScoresFile_.HasUnsavedChanges()) {
        return state.topScores.IsListed(slot) ? slot : 0;
    }
    const std::optional<TopScoreEntry> played =
        state.topScores.IsListed(slot) ? std::optional(state.topScores[slot]) : std::nullopt;
    // The file is read into a copy, so a failed read leaves state.topScores untouched.
    TopScoreTable onFile = state.topScores;
    const int result = topScoresFile_.Read(onFile);
    // Results 0, 3 and 4 are the ones accepted as giving a usable list.
    if (result != 0 && result != 3 && result != 4) {
        // The file could not be read: the list in memory is the one to keep.
        return played ? slot : 0;
    }
    state.topScores = onFile;
    // The search runs only when the slot was listed before the read.
    for (int i = 1; played && i <= state.topScores.topCount; ++i) {
        const TopScoreEntry& entry = state.topScores[i];
        if (entry.Score == played->Score && entry.Player == played->Player &&
            entry.Date == played->Date && entry.History == played->History) {
            return i;
        }
    }
    return 0;
}

// The lock, when taken, spans the whole re-read, change and write, and it is released only if it
// was taken. The list is written when it changed or when earlier changes were still unsaved.
void QuintelGame::RecordTopScore() {
    if (!topScoresFile_.IsOpen()) {
        return;
    }
    const bool locked = topScoresFile_.Lock();
    const int slot = ReadListBeforeChange(state.dealSlot);
    const std::string& player = profile.Current().Name;
    const std::string today = ShortDate(framework.services.Today());
    const bool changed = state.viewing ? MarkPlayed(state.topScores, slot, player, today)
                                       : RecordScore(state.topScores, state.total, player, today,
                                                     state.moveRecord, slot);
    if (changed || topScoresFile_.HasUnsavedChanges()) {
        IOHighScores("Write");
    }
    if (locked) {
        topScoresFile_.Unlock();
    }
    ShowTopScoreList();
}

void QuintelGame::RecordStatistics() {
    if (!Stats) {
        return;
    }
    const long long score = state.total;
    // The win test uses the same 120 points as kWinningScore.
    Stats->RecordUpdate(profile.Current().Name, StatsRecord, [score](StatsValues& record) {
        // Quintel keeps its best score in number 3 and its worst in number 4.
        AddGameToStats(record, score, score >= 120, 4, 3);
    });
}

// While the frame is open, every list selects row chosenEntry - 1; otherwise -1 leaves the lists
// unselected. Captions are set only while open, so hidden options keep their old text.
void QuintelGame::RenderTopScores() {
    const std::vector<std::string>* rows[] = {&state.lists.numbers, &state.lists.names,
                                              &state.lists.scores, &state.lists.dates};
    for (std::size_t i = 0; i < std::size(kListNames); ++i) {
        Control& list = table[kListNames[i]];
        list.rows = *rows[i];
        list.value = state.optionsOpen ? state.chosenEntry - 1 : -1;
    }
    table["fraOld"].visible = state.optionsOpen;
    const std::string n = std::to_string(state.chosenEntry);
    const std::string captions[] = {"Play Game #" + n, "See how game #" + n + " was played",
                                    "Cancel"};
    for (int i = 0; i < 3; ++i) {
        Control& option = table[Indexed("optOld", i)];
        option.visible = state.optionsOpen;
        option.value = 0;
        if (state.optionsOpen) {
            option.text = captions[i];
        }
    }
}

}  // namespace vantrell
