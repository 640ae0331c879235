#pragma once

#include <QDialog>
#include <vector>

#include "Stats.h"
#include "StatsColumns.h"

class QLabel;
class QPushButton;

namespace vantrell {

class Framework;
class TwipCanvas;

// The statistics window: the current player's record in the first row, up to seven other
// players of the statistics file below it, and the button that clears the current
// player's record. The columns come from a StatsColumns description.
class StatisticsWindow : public QDialog {
    Q_OBJECT
  public:
    StatisticsWindow(Framework& framework, StatsFile& stats, StatsValues& current,
                     const StatsColumns& columns, QWidget* parent = nullptr);

    static constexpr int kRows = 8;
    // The label of a row (0 = current player) in the column named e.g. "lblGames".
    QLabel* Cell(int row, const std::string& label) const;

  private:
    void BuildTitle(TwipCanvas& canvas);
    void BuildRows(TwipCanvas& canvas);
    void BuildButtons(TwipCanvas& canvas);
    void ShowRow(int row, const StatsRow& content);
    void ClearStatsClicked();

    Framework& framework_;
    StatsFile& stats_;
    StatsValues& current_;
    StatsColumns columns_;
    std::string playerName_;
    // cells_[row][column], in the order of columns_.columns
    std::vector<std::vector<QLabel*>> cells_;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Shows the statistics window modally for the current player of the profile, whose
// in-memory record is `current` (the main window's copy). The clear button deletes the
// player's section and sets `current` to zeros; the caller refreshes its average label
// (LTAverage) after the window has closed.
void ShowStatisticsWindow(Framework& framework, QWidget* parent, StatsFile& stats,
                          StatsValues& current, const StatsColumns& columns);

}  // namespace vantrell
