#pragma once

#include <string>
#include <vector>

#include "GameShell.h"
#include "LanwickState.h"

namespace vantrell {

// Lanwick: the base-card patience. Driven by the table's clicks and drops; the window
// draws `table` after each of them.
class LanwickGame : public GameShell {
  public:
    explicit LanwickGame(Framework& framework);

    lanwick::LanwickState state;

    void GameStart() override;
    void BoardInit();
    // Click on imgBack or imgDone: the layout when pending, then a deal of three or a reform.
    void StockClick();
    void UndoClick();
    // A card dragged from the picture with this tag dropped on foundation row f.
    void DropOnFoundation(const std::string& tag, int row);
    void SortClick();
    bool IsGameOver() const;

    std::vector<std::string> HelpLines() const override;

  protected:
    void ShowGameDisplays() override;
    void GameEndSteps() override;
    void GameClick(const std::string& control) override;
    void GameDrop(const std::string& source, const std::string& target) override;
    std::vector<std::string> SchemeButtons() const override {
        return {"cmdNewGame", "cmdExit", "cmdSort"};
    }

  private:
    void DealLayout();
    void DealThree();
    void Reform();
    void TakeBackDeal(int cards);
    void CountDownDeals();
    void ShowStock(bool cardsLeft);
    void ClearWastePictures();
    void AfterPlayFromPile(int pile);
    void AfterPlayFromWaste(int picture);
    void PlaceOnFoundation(int row, lanwick::CardCode card);
    void LowerScore();
    void EndIfOver();

    void ShowCard(const std::string& picture, lanwick::CardCode card);
    void ClearPicture(const std::string& picture);
    void SetDraggable(const std::string& picture, bool draggable);
    void BringToFront(const std::string& picture);
    lanwick::CardCode DealCard();

    int frontmost_ = 0;
};

}  // namespace vantrell
