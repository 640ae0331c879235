#pragma once

#include <array>
#include <optional>
#include <string>

#include "QuintelScoring.h"
#include "QuintelTopScores.h"

namespace vantrell::quintel {

// Where the game's cards come from (dealSlot): the shuffled deck, the previous deal
// repeated, or (1..10) the stored deal of a listed top score.
constexpr int kShuffledDeck = 11;
constexpr int kRepeatedDeal = 0;
// Cards turned and placed in one game.
constexpr int kCardsPerGame = kCells;
// The move record: 25 groups of four characters, "cc" the cell and "nn" the card.
constexpr std::size_t kRecordLength = 4 * kCardsPerGame;

// The board of one game of Quintel, and the rules that change it. The window shows it; the
// game (QuintelGame) adds the deck, the sounds and the end of the game.
struct QuintelState {
    // Card numbers by cell (5 * row + column), 0 for a free cell.
    std::array<int, kCells> grid{};
    // The card turned and not yet placed; 0 when none.
    int cardInHand = 0;
    // Cards still to be turned: 25 at the start, 0 once the last one was turned.
    int cardsToTurn = kCardsPerGame;
    // The last placement, for the undo.
    int lastPlacedCell = 0;
    int lastPlacedCard = 0;
    int dealSlot = kShuffledDeck;
    // The game is not recorded as a top score at its end.
    bool viewing = false;
    // The game repeats the previous deal.
    bool repeating = false;
    // The last placement can be taken back ("&Undo" enabled; the face spot shows the undo
    // picture).
    bool undoEnabled = false;
    // The face-up card can be dragged.
    bool faceDrag = false;
    // The ten line labels' captions and the total shown.
    LineCaptions lineScores{};
    int total = 0;
    // This game's move record, written placement by placement.
    std::string moveRecord = std::string(kRecordLength, ' ');
    // The record the cards are dealt from when dealSlot is not kShuffledDeck.
    std::string dealRecord;
    // The hint under the top scores and whether it is centred.
    std::string hint;
    bool hintCentred = false;
    // The repeat button is offered (two players, after a game).
    bool repeatOffered = false;
    // The top-score table, and what its four lists show.
    TopScoreTable topScores;
    TopScoreLists lists;
    // The choice frame over the lists is open for the listed entry chosenEntry.
    bool optionsOpen = false;
    int chosenEntry = 0;

    // "ENABLE" lets the face-up card be dragged, "DISABLE" stops it (either in any case);
    // any other word changes nothing.
    void SetFaceDrag(const std::string& word);
    // Clears the board for a new game: no cards, no scores, 25 cards to turn.
    void ClearBoard();
    // Hides the choice frame; no list row stays selected.
    void CloseOptions();
    // A listed game may be chosen while the board is ready or the game is over.
    bool MayChooseListedGame() const { return cardsToTurn == kCardsPerGame || cardsToTurn == 0; }

    bool MayTurn() const { return cardInHand == 0 && cardsToTurn > 0; }
    // Whether the card in hand may go to cell now.
    bool MayPlace(int cell) const;
    // The card that turning takes from dealRecord: the card field of group 26 -
    // cardsToTurn; none when that field is not a card number 1 to 52 or names a card an
    // earlier group dealt already.
    std::optional<int> StoredCard() const;
    // The card in hand goes to cell: the move record gets its group, the cell's row and
    // column are scored when full, and it becomes the last placement. The caller checked
    // MayPlace.
    void Place(int cell);
    // The last placement goes back into the hand; its row and column lose their points.
    void Undo();
    // Sums the line captions into the total shown.
    void ShowTotal();
    // Where the group of the card just turned starts in the move record (from 1):
    // character 97 - 4 * cardsToTurn.
    int GroupStart() const { return 97 - 4 * cardsToTurn; }
};

// "cc" + "nn": the cell and the card as two digits each.
std::string MoveGroup(int cell, int card);

// One placement of a move record: group k (from 0) read as a cell and a card.
struct RecordedMove {
    int cell = 0;
    int card = 0;
};
// Group k of record; none when its cell is not 0 to 24 or its card not 1 to 52.
std::optional<RecordedMove> ReadMove(const std::string& record, int k);
// The card field of group k as a number (0 when the record is shorter).
int RecordedCard(const std::string& record, int k);

}  // namespace vantrell::quintel
