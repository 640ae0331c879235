/*
 * Builds the statistics window's texts from the layout, the shared statistics file and the main
 * window's record of the current player. The constructor fetches the table rows once. ClickClear
 * can reset the record it is given, drop the player's section from the file, and refresh the first
 * row. A layout string can contain the "{player}" mark, which is replaced by the player's name.
 */
#include "Statistics.h"

#include <algorithm>

#include "Framework.h"

namespace vantrell {

namespace {

constexpr std::string_view kPlayerMark = "{player}";

// In an access-key caption a single '&' marks the key, so each '&' in the name is doubled to show
// it as text.
std::string DoubledAmpersands(const std::string& text) {
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '&') {
            doubled += '&';
        }
    }
    return doubled;
}

}  // namespace

Statistics::Statistics(Framework& framework, StatsFile& stats, StatsValues& current,
                       StatsLayout layout)
    : framework_(framework),
      stats_(stats),
      current_(current),
      layout_(std::move(layout)),
      playerName_(framework.profile.Current().Name) {
    if (!layout_.columns.empty()) {
        // The current player's row takes one of the kRows rows, leaving seven for other players.
        rows_ = StatsRows(stats_, playerName_, current_, kRows - 1);
    } else {
        // A layout without columns shows only the current player's in-memory record, and the file
        // is not read.
        rows_ = {{playerName_, current_}};
    }
}

char Statistics::ColorScheme() const {
    return framework_.profile.ColorScheme;
}

std::string Statistics::Caption() const {
    return layout_.caption.empty() ? "Statistics for " + framework_.profile.GameName
                                   : layout_.caption;
}

std::string Statistics::TitleText() const {
    return layout_.title.text.empty() ? playerName_ : layout_.title.text;
}

std::string Statistics::ClearCaption() const {
    return WithPlayer(layout_.clear.button.caption, true);
}

std::string Statistics::WithPlayer(const std::string& text, bool accessKeyCaption) const {
    // Only the first "{player}" mark is replaced.
    const std::size_t at = text.find(kPlayerMark);
    if (at == std::string::npos) {
        return text;
    }
    std::string result = text;
    result.replace(at, kPlayerMark.size(),
                   accessKeyCaption ? DoubledAmpersands(playerName_) : playerName_);
    return result;
}

std::string Statistics::CellText(int row, std::size_t column) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() ||
        column >= layout_.columns.size()) {
        return {};
    }
    const StatsRow& content = rows_[static_cast<std::size_t>(row)];
    const StatsColumn& cell = layout_.columns[column];
    // A column with no figure shows the row's player name.
    return cell.figure ? FigureText(*cell.figure, content.values) : content.name;
}

void Statistics::ClickClear() {
    MessageRequest question;
    question.title = framework_.profile.GameName;
    // The question is message text, not a caption, so '&' in the name is left single.
    question.text = WithPlayer(layout_.clear.question, false);
    question.icon = BoxIcon::Question;
    question.buttons = BoxButtons::YesNo;
    question.defaultButton = BoxAnswer::No;
    if (framework_.services.ShowMessage(question) != BoxAnswer::Yes) {
        return;
    }
    if (layout_.clear.deletesSection) {
        stats_.DeleteStats(playerName_);
    }
    // The size minus one is the value count, because index 0 is unused. Taking the larger of that
    // and the file's count keeps the record from shrinking. For example, a size of 6 with a file
    // count of 5 gives ZeroStats(5), which has 6 entries again.
    current_ = ZeroStats(std::max(static_cast<int>(current_.size()) - 1, stats_.ValueCount()));
    // The first row is always the current player's, so the table shows the zeros at once.
    rows_.front().values = current_;
}

}  // namespace vantrell
