#pragma once

#include <string>
#include <vector>

#include "GameShell.h"
#include "VexmoorState.h"

namespace vantrell {

// Vexmoor: aces to the foundations, twelve piles building down in suit, and a redeal that
// picks the piles up in order. Driven by the table's clicks and drops; every change goes
// into `state`, and Render shows it on the table.
class VexmoorGame : public GameShell {
  public:
    explicit VexmoorGame(Framework& framework);

    vexmoor::VexmoorState state;

    void GameStart(const std::string& kind) override;
    void BoardInit();
    // Click on imgBack or imgDone: the first deal of the pack, later a redeal.
    void StockClick();
    // The top card of pile source dropped on pile target (pile numbers 1 to 16).
    void DropOnPile(int source, int target);

    std::vector<std::string> HelpLines() const override;

  protected:
    void Render() override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    std::vector<ControlRef> Foundations() const override;
    bool NowPlayingShown() const override { return introShown_; }

  private:
    void DealPack();
    void RenderPile(int pile);

    // The opening captions show until the first deal of the run.
    bool introShown_ = true;
};

}  // namespace vantrell
