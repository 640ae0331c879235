#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameShell.h"
#include "QuintelState.h"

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
    // The end of the game on the board. Quintel ends its games this way, never through the
    // shell's game-over flow of the patience games, which this hides.
    void GameEnd();
    // The card number of the card the deck dealt last; 0 when it has no pip.
    int Cardnum() const;

    void NewGame() override;
    void ChangePlayers() override;
    void ShowNames() override;
    std::vector<std::string> HelpLines() const override;

    // The message when the next card of a stored deal is not a card.
    static constexpr const char* kCorruptDeal =
        "Sorry, but this game must be terminated.  The history file for the game is corrupt "
        "and play cannot continue.";

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    // The buttons, the top-score lists and their choice frame.
    std::vector<std::string> SchemeButtons() const override;
    // Render shows the deck spot from the state.
    void ShowStockBack() override {}

  private:
    void AddMenus();
    // The kind's own preparation; false when the game may not start.
    bool PrepareStart(const std::string& kind);
    void ReadPlayerOneStats();
    void RenderBoard();
    void RenderFaceAndDeck();
};

// A player's colour (blue-green-red number form) as the table's 0xRRGGBB.
Rgb PlayerColor(double colour);

}  // namespace vantrell
