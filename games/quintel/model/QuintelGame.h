#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameShell.h"
#include "QuintelState.h"
#include "QuintelTopScoresFile.h"

namespace vantrell {

// Quintel: twenty-five cards turned one at a time and placed on a five-by-five grid whose
// rows and columns score as poker hands. Driven by the table's clicks and drops; every
// change goes into `state`, and Render shows it on the table.
class QuintelGame : public GameShell {
  public:
    explicit QuintelGame(Framework& framework);

    quintel::QuintelState state;
    // Opens the scoring window (the window sets it; without one the menu item does nothing).
    std::function<void()> showScoring;

    // kind: "First", "New", "Old" or "Repeat", without regard to case.
    void GameStart(const std::string& kind) override;
    // A click on the deck: the next card is turned into the hand.
    void TurnCard();
    // The card in hand dropped on cell.
    void PlaceCard(int cell);
    // Takes the last placement back into the hand, while that is allowed.
    void Undo();
    // The end of the game: the board, then the recording in the top-score list and the
    // statistics, and the next player's turn. Quintel ends its games this way, never
    // through the shell's game-over flow of the patience games, which this hides.
    void GameEnd();
    // The card number of the card the deck dealt last; 0 when it has no pip.
    int Cardnum() const;

    void NewGame() override;
    void ChangePlayers() override;
    void ShowNames() override;
    std::vector<std::string> HelpLines() const override;

    // The top-score file: "READ" or "WRITE" in any case; any other word does nothing.
    void IOHighScores(const std::string& word);
    // The four lists show entries 1 to topCount.
    void ShowTopScoreList();
    // The hint under the lists, on how to play a listed game.
    void ShowTopScoreHint();
    // Shows how listed entry n was played, card by card, to its score.
    void ShowPlayedGame(int n);
    // "Start a new Top Score List": the list is discarded after a question.
    void StartNewTopScoreList();
    quintel::TopScoresFile& TopScoresFileForTest() { return topScoresFile_; }

    // The message when the next card of a stored deal is not a card.
    static constexpr const char* kCorruptDeal =
        "Sorry, but this game must be terminated.  The history file for the game is corrupt "
        "and play cannot continue.";
    // The message when a shown game's record stops being a record.
    static constexpr const char* kCorruptShow =
        "Sorry, but this replay must be terminated.  The game's history file is corrupt at "
        "this point.";
    static constexpr const char* kPlayedRecently =
        "You cannot play this game since you have played it already in the past six months.";
    static constexpr const char* kNewListQuestion =
        "Starting a new list will cause the current Top Scores list to be discarded.  Continue "
        "anyway?";
    static constexpr const char* kTopScoreHint =
        "Instead of a new game, you may play a Top Score game above by clicking on its number.";

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    // A click on a row of one of the four top-score lists.
    void GameRowClick(const ControlRef& control, int row) override;
    // A click on one of the choice frame's options.
    void GameChange(const ControlRef& control, int value) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    // The buttons, the top-score lists and their choice frame.
    std::vector<std::string> SchemeButtons() const override;
    // Render shows the deck spot from the state.
    void ShowStockBack() override {}

  private:
    void AddMenus();
    // The kind's own preparation; false when the game may not start.
    bool PrepareStart(const std::string& kind);
    // A listed game's deal, unless the player played or viewed it too recently.
    bool PrepareOldGame();
    // The end of a game in the top-score list (the statistics and the turn aside).
    void RecordTopScore();
    // Before the list is changed: the list as the file holds it now, which another
    // program may have changed; returns where listed entry slot stands in it (0 when it
    // is no longer listed).
    int ReadListBeforeChange(int slot);
    void RecordStatistics();
    void RenderTopScores();
    void ReadPlayerOneStats();
    void RenderBoard();
    void RenderFaceAndDeck();

    quintel::TopScoresFile topScoresFile_;
};

// A player's colour (blue-green-red number form) as the table's 0xRRGGBB.
Rgb PlayerColor(double colour);

}  // namespace vantrell
