#pragma once

#include <string>
#include <vector>

#include "GameShell.h"
#include "ThirlbyState.h"
#include "ThirlbyTable.h"

namespace vantrell {

// Thirlby: kings alone and pairs totalling 13 go to the discard pile. Driven by the
// table's clicks and drops and the rules items of the Options menu; every change goes
// into `state`, and Render shows it on the table.
class ThirlbyGame : public GameShell {
  public:
    explicit ThirlbyGame(Framework& framework);

    thirlby::ThirlbyState state;

    void GameStart(const std::string& kind) override;
    // A click on the stock: the next deal.
    void Deal();
    // The top card in slot dropped on the discard pile.
    void Discard(int slot);
    // A click on the discard pile: takes back the latest discard of this deal.
    void Undo();
    // The pairing rule in force: settings position 8, "1" the EZR game.
    thirlby::Rules RulesVariant() const;
    // The Options menu's rules items: 0 the Standard game, 1 the EZR game.
    void SetRules(int item);

    std::vector<std::string> HelpLines() const override;

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    std::vector<ControlRef> Foundations() const override { return {"lblDropArea"}; }
    bool NowPlayingShown() const override { return introShown_; }

  private:
    void AddRulesMenu();
    void ShowScore();
    // After the last deal, the game ends once no pair is pending and no discard is left.
    void EndIfNoMoves();
    void RenderCards();
    void RenderStock();

    // The opening captions show until the first deal of the run.
    bool introShown_ = true;
};

}  // namespace vantrell
