/*
 * Holds one game's board and the record of how it was played. Place puts the card in hand on the
 * grid, writes a four-digit group into moveRecord, scores the cell's row and column, and remembers
 * itself for Undo. Undo reverses only that last placement and clears undoEnabled. Stored deals and
 * replays read the same four-digit groups through RecordedCard and ReadMove. Callers check
 * MayPlace before Place.
 */
#include "QuintelState.h"

#include <cstdio>

#include "Text.h"

namespace vantrell::quintel {

namespace {

// Zero-padded to two digits, so 7 becomes "07"; the 8-byte buffer also holds longer values.
std::string TwoDigits(int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

}  // namespace

// Cell 13 with card 7 gives "1307".
std::string MoveGroup(int cell, int card) {
    return TwoDigits(cell) + TwoDigits(card);
}

// The card field of group k starts at 4k + 2; group 3 reads characters 14 and 15. A short record
// gives 0, which callers reject because it is not a card.
int RecordedCard(const std::string& record, int k) {
    const std::size_t at = static_cast<std::size_t>(4 * k + 2);
    return at + 2 <= record.size() ? static_cast<int>(NumericValue(record.substr(at, 2))) : 0;
}

// A negative k, or a record too short for the whole group, gives no move.
std::optional<RecordedMove> ReadMove(const std::string& record, int k) {
    const std::size_t at = static_cast<std::size_t>(4 * k);
    if (k < 0 || at + 4 > record.size()) {
        return std::nullopt;
    }
    const RecordedMove move{static_cast<int>(NumericValue(record.substr(at, 2))),
                            RecordedCard(record, k)};
    if (move.cell < 0 || move.cell >= kCells || move.card < 1 || move.card > 52) {
        return std::nullopt;
    }
    return move;
}

void QuintelState::SetFaceDrag(const std::string& word) {
    const std::string upper = UpperCase(word);
    if (upper == "ENABLE") {
        faceDrag = true;
    } else if (upper == "DISABLE") {
        faceDrag = false;
    }
}

// lineScores is filled with " " before ShowTotal, so the total is recomputed from the cleared
// captions.
void QuintelState::ClearBoard() {
    lineScores.fill(" ");
    ShowTotal();
    grid.fill(0);
    cardsToTurn = kCardsPerGame;
    cardInHand = 0;
    undoEnabled = false;
}

void QuintelState::CloseOptions() {
    optionsOpen = false;
    chosenEntry = 0;
}

bool QuintelState::MayPlace(int cell) const {
    return cardInHand != 0 && cell >= 0 && cell < kCells &&
           grid[static_cast<std::size_t>(cell)] == 0;
}

// Group = 25 - cardsToTurn: 25 cards to turn reads group 0. Comparing with the earlier groups
// keeps a stored deal from dealing one card twice.
std::optional<int> QuintelState::StoredCard() const {
    if (cardsToTurn < 1 || cardsToTurn > kCardsPerGame) {
        return std::nullopt;
    }
    const int group = kCardsPerGame - cardsToTurn;
    const int card = RecordedCard(dealRecord, group);
    if (card < 1 || card > 52) {
        return std::nullopt;
    }
    for (int earlier = 0; earlier < group; ++earlier) {
        if (RecordedCard(dealRecord, earlier) == card) {
            return std::nullopt;
        }
    }
    return card;
}

// Placement follows a turn, so cardsToTurn has already dropped. At 24 the group starts at 97 - 96
// = 1, index 0; at 0 it starts at 97, index 96, the last group. Undo is not offered once the last
// card has been placed.
void QuintelState::Place(int cell) {
    grid[static_cast<std::size_t>(cell)] = cardInHand;
    SetFaceDrag("Disable");
    const int start = GroupStart();
    if (start >= 1 && start + 3 <= static_cast<int>(kRecordLength)) {
        moveRecord.replace(static_cast<std::size_t>(start - 1), 4, MoveGroup(cell, cardInHand));
    }
    ScoreLines(grid, cell, lineScores);
    ShowTotal();
    lastPlacedCard = cardInHand;
    cardInHand = 0;
    lastPlacedCell = cell;
    undoEnabled = cardsToTurn != 0;
}

// Clearing the row and column captions to "" drops their points from the total. Because the cell
// is free again, neither line is full until a card returns and ScoreLines scores it anew.
void QuintelState::Undo() {
    SetFaceDrag("Enable");
    grid[static_cast<std::size_t>(lastPlacedCell)] = 0;
    lineScores[static_cast<std::size_t>(kSide + lastPlacedCell / kSide)].clear();
    lineScores[static_cast<std::size_t>(lastPlacedCell % kSide)].clear();
    ShowTotal();
    cardInHand = lastPlacedCard;
    undoEnabled = false;
}

void QuintelState::ShowTotal() {
    total = LinesTotal(lineScores);
}

}  // namespace vantrell::quintel
