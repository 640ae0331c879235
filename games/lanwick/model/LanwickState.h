#pragma once

#include <array>

#include "Card.h"

namespace vantrell::lanwick {

constexpr int kPiles = 4;
constexpr int kPileCards = 4;
constexpr int kRows = 4;
constexpr int kRowCards = 13;
constexpr int kStockCards = 35;
constexpr int kDealSize = 3;

using FoundationRows = std::array<std::array<CardCode, kRowCards>, kRows>;

// The cards of one Lanwick game and the rules that read them.
struct LanwickState {
    // Tableau[row][pile]: row 0 is the card dealt last to the pile (face up at the start).
    std::array<std::array<CardCode, kPiles>, kPileCards> Tableau{};
    // Cards played from each pile; the pile is empty at kPileCards.
    std::array<int, kPiles> PileDepth{};
    std::array<CardCode, kStockCards> Stock{};
    int StockNext = 0;
    int StockLeft = 0;
    // The dealt cards of this pass not yet played, in dealing order; the last one is playable.
    std::array<CardCode, kStockCards> Waste{};
    int WasteCount = 0;
    FoundationRows FoundationCards{};
    std::array<int, kRows> FoundationCount{};
    std::array<int, kRows> FoundationSuit{};  // 0 while the row is unused
    int BaseRank = 0;
    bool PlayedSincePass = false;
    int DealsSincePlay = 0;
    bool LayoutPending = true;
    // How many waste pictures show a card: the last cards of the waste, the top one playable.
    int WasteShown = 0;

    bool PileEmpty(int pile) const { return PileDepth[pile] >= kPileCards; }
    // The pile's exposed card, or kNoCard when the pile is empty.
    CardCode ExposedCard(int pile) const;
    // The playable waste card, or kNoCard when the waste is empty.
    CardCode LastWasteCard() const;
    int CardsOnFoundations() const;
    // The card waste picture i shows, kNoCard for none.
    CardCode WastePictureCard(int picture) const;
    // The last deal can be taken back once two deals were made without a play.
    bool UndoOffered() const { return DealsSincePlay >= 2; }

    // The row that would take a card of this suit and pip: the row of its suit, else the
    // first unused row for a card of the base rank; -1 when there is none.
    int RowFor(int suit, int pip) const;
    bool RowHoldsPip(int row, int pip) const;
    bool LegalMove(int targetRow, int suit, int pip) const;
    bool CanPlay(CardCode card) const;
    // No card can be played on any coming deal of the current pass.
    bool NoMoves() const;

    bool operator==(const LanwickState&) const = default;
};

// Sorts positions 1..count of rows[row] by card code, leaving position 0 in place.
void SortCards(int count, FoundationRows& rows, int row);

}  // namespace vantrell::lanwick
