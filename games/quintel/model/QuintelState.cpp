#include "QuintelState.h"

#include <cstdio>

#include "Text.h"

namespace vantrell::quintel {

namespace {

std::string TwoDigits(int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

}  // namespace

std::string MoveGroup(int cell, int card) {
    return TwoDigits(cell) + TwoDigits(card);
}

void QuintelState::SetFaceDrag(const std::string& word) {
    const std::string upper = UpperCase(word);
    if (upper == "ENABLE") {
        faceDrag = true;
    } else if (upper == "DISABLE") {
        faceDrag = false;
    }
}

void QuintelState::ClearBoard() {
    lineScores.fill(" ");
    ShowTotal();
    grid.fill(0);
    cardsToTurn = kCardsPerGame;
    cardInHand = 0;
    undoEnabled = false;
}

bool QuintelState::MayPlace(int cell) const {
    return cardInHand != 0 && cell >= 0 && cell < kCells &&
           grid[static_cast<std::size_t>(cell)] == 0;
}

std::optional<int> QuintelState::StoredCard() const {
    const std::size_t at = static_cast<std::size_t>(103 - 4 * cardsToTurn - 1);
    if (cardsToTurn < 1 || cardsToTurn > kCardsPerGame || at + 2 > dealRecord.size()) {
        return std::nullopt;
    }
    const long long card = NumericValue(dealRecord.substr(at, 2));
    if (card < 1 || card > 52) {
        return std::nullopt;
    }
    return static_cast<int>(card);
}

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
