#pragma once

#include <string>
#include <vector>

#include "DialogModel.h"
#include "Stats.h"
#include "StatsLayout.h"

namespace vantrell {

class Framework;

// The statistics window without its window: what its labels and buttons show for the
// layout the game describes, and what its buttons do. `current` is the main window's
// in-memory record of the current player, which the clear button resets.
class Statistics : public DialogModel {
  public:
    // The current player's row and up to seven other players' rows of the table.
    static constexpr int kRows = 8;

    Statistics(Framework& framework, StatsFile& stats, StatsValues& current, StatsLayout layout);

    const StatsLayout& Layout() const { return layout_; }
    // The player's colour scheme, which gives the window its background unless the
    // layout names one.
    char ColorScheme() const;
    // "Statistics for " and the game's name unless the layout names a caption.
    std::string Caption() const;
    std::string TitleText() const;
    // A button caption: '&' marks the access key, one in the player's name is doubled.
    std::string ClearCaption() const;
    // The table's rows, the current player's first; only these rows are shown.
    const std::vector<StatsRow>& Rows() const { return rows_; }
    // The text of a table cell (column in the order of the layout's columns).
    std::string CellText(int row, std::size_t column) const;
    // The current player's record, which the lists show.
    const StatsValues& Record() const { return current_; }

    // Asks before clearing; on Yes the record becomes zeros (and, as the layout says,
    // the player's section leaves the file).
    void ClickClear();
    void ClickOk() { CloseAccepted(); }

  private:
    std::string WithPlayer(const std::string& text, bool accessKeyCaption) const;

    Framework& framework_;
    StatsFile& stats_;
    StatsValues& current_;
    StatsLayout layout_;
    std::string playerName_;
    std::vector<StatsRow> rows_;
};

}  // namespace vantrell
