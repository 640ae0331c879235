#pragma once

#include <string>
#include <vector>

#include "GameShell.h"
#include "LanwickState.h"
#include "LanwickTable.h"

namespace vantrell {

// Lanwick: the base-card patience. Driven by the table's clicks and drops; every change
// goes into `state`, and Render shows it on the table.
class LanwickGame : public GameShell {
  public:
    explicit LanwickGame(Framework& framework);

    lanwick::LanwickState state;

    void GameStart(const std::string& kind) override;
    void BoardInit();
    // Click on imgBack or imgDone: the layout when pending, then a deal of three or a reform.
    void StockClick();
    void UndoClick();
    // The card lifted from source dropped on foundation row.
    void DropOnFoundation(const lanwick::CardSource& source, int row);
    void SortClick();
    bool IsGameOver() const;
    // The card that source would lift now; kNoCard when it holds none that can move.
    CardCode LiftableCard(const lanwick::CardSource& source) const;

    std::vector<std::string> HelpLines() const override;

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    void GameDrop(const ControlRef& source, const ControlRef& target) override;
    bool GameMayDrop(const ControlRef& source, const ControlRef& target) const override;
    std::vector<ControlRef> Foundations() const override;
    bool NowPlayingShown() const override { return introShown_; }
    std::vector<std::string> SchemeButtons() const override {
        return {"cmdNewGame", "cmdExit", "cmdSort"};
    }

  private:
    void DealLayout();
    void DealThree();
    void Reform();
    void TakeBackDeal(int cards);
    void CountDownDeals();
    void AfterPlayFromWaste();
    void PlaceOnFoundation(int row, CardCode card);
    void LowerScore();
    void EndIfOver();
    CardCode DealCard();

    void RenderFoundations();
    void RenderTableau();
    void RenderStockAndWaste();
    void ShowCard(const ControlRef& picture, CardCode card);

    // The opening captions show until the first layout of the run is dealt.
    bool introShown_ = true;
};

}  // namespace vantrell
