#pragma once

#include <vector>

#include "ModelDialog.h"
#include "Statistics.h"

class QLabel;
class QPushButton;

namespace vantrell {

class Framework;

// The statistics window of a Statistics model, laid out as the game's StatsLayout
// describes it: a table of players (the current player's record in the first row, up
// to seven other players of the statistics file below it) or lists of the current
// player's figures, and the buttons that clear the player's record and close the window.
class StatisticsWindow : public ModelDialog {
    Q_OBJECT
  public:
    explicit StatisticsWindow(Statistics& model, QWidget* parent = nullptr);

    static constexpr int kRows = Statistics::kRows;
    // The label of a table row (0 = current player) in the column named e.g. "lblGames".
    QLabel* Cell(int row, const std::string& label) const;
    // The label of a list's figure, named as the layout names it (e.g. "lblHands", or
    // "lblWLP(1)" when its line has several).
    QLabel* ListValue(const std::string& label) const;

  protected:
    void Render() override;

  private:
    void BuildTitle();
    void BuildRows();
    void BuildLists();
    void BuildButtons();
    void ShowRow(int row, const StatsRow& content);

    Statistics& model_;
    // cells_[row][column], in the order of the layout's columns
    std::vector<std::vector<QLabel*>> cells_;
    // the lists' figures and their labels, in the layout's order
    std::vector<std::pair<const StatsFigure*, QLabel*>> figures_;
};

// Shows the statistics window modally for the current player of the profile, whose
// in-memory record is `current` (the main window's copy). The clear button resets
// `current` as the layout says; the caller refreshes its average label (LTAverage) after
// the window has closed.
void ShowStatisticsWindow(Framework& framework, QWidget* parent, StatsFile& stats,
                          StatsValues& current, const StatsLayout& layout);

}  // namespace vantrell
