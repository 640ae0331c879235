/*
 * Implements LanwickState's rule queries: reading the exposed tableau and waste cards, finding the
 * foundation row that would take a card, checking a move and deciding whether the current pass has
 * any play left. All of these are const reads of the state's arrays. SortCards is the one function
 * here that changes cards, reordering a foundation row in place.
 */
#include "LanwickState.h"

#include <utility>

namespace vantrell::lanwick {

CardCode LanwickState::ExposedCard(int pile) const {
    // PileDepth counts the cards already played from a pile, so the exposed card sits at that row.
    // For example, a depth of 1 exposes Tableau[1][pile].
    return PileEmpty(pile) ? kNoCard : Tableau[PileDepth[pile]][pile];
}

CardCode LanwickState::LastWasteCard() const {
    return WasteCount > 0 ? Waste[WasteCount - 1] : kNoCard;
}

CardCode LanwickState::WastePictureCard(int picture) const {
    if (picture < 0 || picture >= WasteShown) {
        return kNoCard;
    }
    // The pictures show the last WasteShown waste cards in order. With WasteCount 7 and WasteShown
    // 3, pictures 0 to 2 read Waste[4] to Waste[6], so picture 2 shows the playable card.
    return Waste[WasteCount - WasteShown + picture];
}

int LanwickState::CardsOnFoundations() const {
    int cards = 0;
    for (int count : FoundationCount) {
        cards += count;
    }
    return cards;
}

// The first loop finds the row already owned by the suit. Only when no row has that suit can a
// card of the base rank claim the lowest unused row.
int LanwickState::RowFor(int suit, int pip) const {
    for (int row = 0; row < kRows; ++row) {
        if (FoundationSuit[row] == suit) {
            return row;
        }
    }
    if (pip != BaseRank) {
        return -1;
    }
    for (int row = 0; row < kRows; ++row) {
        if (FoundationSuit[row] == 0) {
            return row;
        }
    }
    return -1;
}

bool LanwickState::RowHoldsPip(int row, int pip) const {
    for (int k = 0; k < FoundationCount[row]; ++k) {
        if (PipOf(FoundationCards[row][k]) == pip) {
            return true;
        }
    }
    return false;
}

bool LanwickState::LegalMove(int targetRow, int suit, int pip) const {
    // The RowFor check rejects a drop on any other row. For example, a heart dropped on row 2
    // fails when hearts own row 1.
    if (RowFor(suit, pip) != targetRow) {
        return false;
    }
    // Every card of the base suit goes to the top row, whatever its rank.
    return targetRow == 0 || RowHoldsPip(targetRow - 1, pip);
}

bool LanwickState::CanPlay(CardCode card) const {
    const int row = RowFor(SuitOf(card), PipOf(card));
    return row >= 0 && LegalMove(row, SuitOf(card), PipOf(card));
}

bool LanwickState::NoMoves() const {
    // While the stock still has cards, a later deal may bring up a playable card, so the search
    // only runs once the stock is spent.
    if (StockLeft > 0) {
        return false;
    }
    // The cards the next pass would expose: every third waste card and the last one.
    for (int i = kDealSize - 1; i < WasteCount; i += kDealSize) {
        if (CanPlay(Waste[i])) {
            return false;
        }
    }
    if (WasteCount > 0 && CanPlay(LastWasteCard())) {
        return false;
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!PileEmpty(pile) && CanPlay(ExposedCard(pile))) {
            return false;
        }
    }
    return true;
}

void SortCards(int count, FoundationRows& rows, int row) {
    auto& cards = rows[row];
    // This is a shell sort over positions 1 to count. Because i starts at 1 + gap and j stops at
    // 1, position 0 (the card that started the row) never moves. Cards are ordered by comparing
    // their card codes; count 4 runs gaps 2 and then 1.
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = 1 + gap; i <= count; ++i) {
            for (int j = i - gap; j >= 1 && cards[j] > cards[j + gap]; j -= gap) {
                std::swap(cards[j], cards[j + gap]);
            }
        }
    }
}

}  // namespace vantrell::lanwick
