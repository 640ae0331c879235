#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameShell.h"
#include "TopsuitState.h"
#include "TopsuitTable.h"

namespace vantrell {

// Topsuit: four piles dealt four cards at a time, top cards discarded under a higher card
// of their suit. Driven by the table's clicks and drops; every change goes into `state`,
// and Render shows it on the table.
class TopsuitGame : public GameShell {
  public:
    explicit TopsuitGame(Framework& framework);

    topsuit::TopsuitState state;

    void GameStart(const std::string& kind) override;
    void BoardInit();
    // Click on the stock: one card onto each pile.
    void DealClick();
    // The top card at slot dropped on the discard pile.
    void DiscardDrop(int slot);
    // The top card at slot dropped on the picture of slot target.
    void MoveToEmptyPile(int slot, int target);
    // Click on the discard pile: the last discard back onto its pile.
    void TakeBackClick();
    // Shows ("Show") or clears ("Remove") the picture of slot from the state, and passes
    // the right to be dragged between it and the card under it; the verb's case does not
    // matter and any other verb does nothing.
    void CardChange(const std::string& verb, int slot);

    std::vector<std::string> HelpLines() const override;

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    bool IsWin(int score) const override { return score == kWinningScore; }
    std::string GameOverText(const std::string& headline, int score) const override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    std::vector<ControlRef> Foundations() const override { return {"lblDropArea"}; }
    bool NowPlayingShown() const override { return introShown_; }

  private:
    // Only the four aces left.
    static constexpr int kWinningScore = 4;

    // The top card that source would lift now, as its slot; none when it lifts nothing.
    std::optional<int> LiftableSlot(const ControlRef& source) const;
    void SetScore();
    void EndIfOver();
    CardCode DealCard();
    void RenderPile(int pile);
    void RenderStockAndDiscard();

    // The start hint and the banner show until the first deal of the run.
    bool introShown_ = true;
};

}  // namespace vantrell
