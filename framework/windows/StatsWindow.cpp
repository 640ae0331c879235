/*
 * Builds the statistics dialog from a Statistics model and its layout. The constructor first
 * creates the title and headings, then a fixed grid of table cells, then the list figures, then
 * the two buttons. It next sets the background and calls Render, which fills every label from the
 * model. cells_ holds the table as row by column, and figures_ pairs each list label with the
 * layout figure it shows, so Render, Cell and ListValue work only through these two vectors.
 * ShowStatisticsWindow keeps the model on its stack while the window runs.
 */
#include "StatsWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <numbers>

#include "CardArt.h"
#include "DesignColors.h"

namespace vantrell {

namespace {

// Row 0 holds the current player and is coloured apart from the other rows.
constexpr Rgb kCurrentRowColour = 0x0000FF;
constexpr Rgb kOtherRowColour = 0x808000;
// Row r's top is kFirstRowTop + r * kRowStep: row 2 starts at 2400 + 480 = 2880. Each row is 195
// high, which leaves a 45-unit gap before the next row.
constexpr int kFirstRowTop = 2400;
constexpr int kRowStep = 240;
constexpr int kRowHeight = 195;

// The window's picture: the four aces fanned out.
class CardFan : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Cards 0.72 of the picture high, each turned about the middle of its bottom edge.
        // The outer cards' lower corners then swing below that point by half a card's
        // width times the sine of the widest angle; the point is raised by that much, so
        // that the whole fan stays inside the picture.
        const int cardHeight = static_cast<int>(height() * 0.72);
        // The card width is 72% of the card height. A 100-pixel picture gives cards 72 high and 72
        // * 72 / 100 = 51 wide.
        const QSize card(cardHeight * 72 / 100, cardHeight);
        constexpr double kWidestAngle = 25;
        // With a 51-wide card the lift is 25.5 * sin 25° + 2, about 12.8 pixels.
        const double drop =
            card.width() / 2.0 * std::sin(kWidestAngle * std::numbers::pi / 180) + 2;
        constexpr int kAces[] = {1, 14, 27, 40};
        for (int i = 0; i < 4; ++i) {
            // Each card starts again from the untransformed painter, so the rotations don't add
            // up.
            painter.save();
            painter.translate(width() / 2.0, height() - drop);
            // The angles are -25, -8.33, 8.33 and 25 degrees for i = 0..3, spaced 2 * 25 / 3
            // apart.
            painter.rotate(-kWidestAngle + 2 * kWidestAngle / 3 * i);
            const QPixmap face =
                CardArt::Render(Picture::CardFace(kAces[i]), card, devicePixelRatioF());
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.setBrush(Qt::white);
            // The rectangle's bottom-centre sits at the origin, so the rotation pivots there.
            const QRect place(-card.width() / 2, -card.height(), card.width(), card.height());
            // A white box with a grey outline is drawn beneath the face as its backing and border.
            painter.drawRect(place);
            painter.drawPixmap(place.topLeft(), face);
            painter.restore();
        }
    }
};

const FontSpec kCellFont{"MS Sans Serif", 8.25, true};

}  // namespace

// Every label and button must exist before Render, which walks cells_ and figures_. The window is
// opened centred only after it has been filled.
StatisticsWindow::StatisticsWindow(Statistics& model, QWidget* parent)
    : ModelDialog(model, "Statistics", model.Caption(), model.Layout().width, model.Layout().height,
                  parent),
      model_(model) {
    BuildTitle();
    BuildRows();
    BuildLists();
    BuildButtons();
    const StatsLayout& layout = model_.Layout();
    // A picture background in the layout takes precedence over the colour scheme.
    if (layout.background) {
        SetBackground(*layout.background, layout.buttonsTakeBackground);
    } else {
        SetSchemeBackground(model_.ColorScheme(), layout.buttonsTakeBackground);
    }
    Render();
    OpenCentred();
}

void StatisticsWindow::BuildTitle() {
    const StatsTitle& title = model_.Layout().title;
    // The fan is placed at a fixed spot and gets the object name "Image1", but only when the title
    // asks for a picture.
    if (title.picture) {
        Canvas().Place(new CardFan, 0, 60, 1815, 1515)->setObjectName("Image1");
    }
    QLabel* label = AddLabel(title.label, model_.TitleText(), title.place, title.font, title.align);
    if (title.colour) {
        SetTextColor(*label, *title.colour);
    }
    for (const StatsHeading& heading : model_.Layout().headings) {
        // The height follows the point size: a 12-point heading gets 12 * 20 + 60 = 300 units.
        QLabel* text = AddLabel(
            {}, heading.text,
            {heading.left, heading.top, heading.width, static_cast<int>(heading.points * 20) + 60},
            {"MS Sans Serif", heading.points, true}, heading.align);
        SetTextColor(*text, 0x000000);
    }
}

void StatisticsWindow::BuildRows() {
    const std::vector<StatsColumn>& columns = model_.Layout().columns;
    // With no columns, cells_ stays empty, Render draws no table and Cell always returns nullptr.
    if (columns.empty()) {
        return;
    }
    // All kRows rows are built whatever the model holds; Render hides the rows it has no data for.
    cells_.assign(kRows, {});
    for (int row = 0; row < kRows; ++row) {
        for (const StatsColumn& column : columns) {
            QLabel* cell =
                AddLabel(Indexed(column.label, row), {},
                         {column.left, kFirstRowTop + row * kRowStep, column.width, kRowHeight},
                         kCellFont, column.figure ? Align::Right : Align::Left);
            SetTextColor(*cell, row == 0 ? kCurrentRowColour : kOtherRowColour);
            cells_[static_cast<std::size_t>(row)].push_back(cell);
        }
    }
}

void StatisticsWindow::BuildLists() {
    const StatsListStyle& style = model_.Layout().listStyle;
    // The lambda returns its label, so it can wrap AddLabel inside the SetTextColor call.
    const auto bordered = [&style](QLabel* label) {
        if (style.bordered) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
        return label;
    };
    for (const StatsList& list : model_.Layout().lists) {
        // Each list starts again at style.top, so lists stand side by side and their lines step
        // down by lineStep.
        int top = style.top;
        for (const StatsLine& line : list.lines) {
            SetTextColor(
                *bordered(AddLabel({}, line.caption,
                                   {list.captionLeft, top, list.captionWidth, style.lineHeight},
                                   style.font)),
                style.captionColour);
            const int count = static_cast<int>(line.figures.size());
            // The figures share valueWidth minus the gaps between them. A width of 900, a gap of
            // 30 and 3 figures gives (900 - 60) / 3 = 280 each, at offsets 0, 310 and 620. A line
            // with no figures gets only its caption.
            const int width = count > 0 ? (list.valueWidth - (count - 1) * style.gap) / count : 0;
            for (int i = 0; i < count; ++i) {
                // A lone figure keeps the line's label; several get indexed names, one per index.
                const std::string name = count == 1 ? line.label : Indexed(line.label, i).Text();
                QLabel* value = bordered(AddLabel(
                    name, {},
                    {list.valueLeft + i * (width + style.gap), top, width, style.lineHeight},
                    style.font, Align::Right));
                SetTextColor(*value, style.valueColour);
                // This keeps the address of the layout's figure, so the layout must outlive the
                // window and its figure vectors must not be resized.
                figures_.emplace_back(&line.figures[static_cast<std::size_t>(i)], value);
            }
            top += style.lineStep;
        }
    }
}

void StatisticsWindow::BuildButtons() {
    const StatsLayout& layout = model_.Layout();
    QPushButton* clear =
        AddButton("cmdClear", model_.ClearCaption(), layout.clear.button.place, kCellFont);
    QPushButton* ok = AddButton("cmdOK", layout.ok.caption, layout.ok.place, kCellFont);
    // Making OK the default lets Enter activate it. Both buttons only report the click to the
    // model.
    ok->setDefault(true);
    On(clear, &QPushButton::clicked, [this] { model_.ClickClear(); });
    On(ok, &QPushButton::clicked, [this] { model_.ClickOk(); });
}

QLabel* StatisticsWindow::Cell(int row, const std::string& label) const {
    if (row < 0 || row >= static_cast<int>(cells_.size())) {
        return nullptr;
    }
    const std::vector<StatsColumn>& columns = model_.Layout().columns;
    // Column index c matches the inner order of cells_, because BuildRows pushed one cell per
    // column in layout order.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].label == label) {
            return cells_[static_cast<std::size_t>(row)][c];
        }
    }
    return nullptr;
}

QLabel* StatisticsWindow::ListValue(const std::string& label) const {
    // This is a linear search by object name; the first match wins.
    for (const auto& [figure, value] : figures_) {
        if (value->objectName().toStdString() == label) {
            return value;
        }
    }
    return nullptr;
}

void StatisticsWindow::Render() {
    const std::vector<StatsRow>& rows = model_.Rows();
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        // Rows past the model's data are blanked and hidden: with 3 model rows, rows 3 to kRows -
        // 1 disappear.
        const bool filled = row < rows.size();
        for (std::size_t c = 0; c < cells_[row].size(); ++c) {
            cells_[row][c]->setText(
                filled ? QString::fromStdString(model_.CellText(static_cast<int>(row), c))
                       : QString());
            cells_[row][c]->setVisible(filled);
        }
    }
    for (const auto& [figure, value] : figures_) {
        // Each figure is formatted again from the model's record on every render.
        value->setText(QString::fromStdString(FigureText(*figure, model_.Record())));
    }
}

void ShowStatisticsWindow(Framework& framework, QWidget* parent, StatsFile& stats,
                          StatsValues& current, const StatsLayout& layout) {
    // The window holds a reference to this model, which lives until Run returns.
    Statistics model(framework, stats, current, layout);
    StatisticsWindow(model, parent).Run();
}

}  // namespace vantrell
