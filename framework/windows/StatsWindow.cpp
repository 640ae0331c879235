#include "StatsWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "CardArt.h"
#include "DesignColors.h"
#include "DisplayText.h"
#include "Framework.h"
#include "TwipCanvas.h"

namespace vantrell {

namespace {

constexpr Rgb kCurrentRowColour = 0x0000FF;
constexpr Rgb kOtherRowColour = 0x808000;
constexpr int kFirstRowTop = 2400;
constexpr int kRowStep = 240;
constexpr int kRowHeight = 195;
constexpr int kButtonTop = 4620;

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
        const QSize card(cardHeight * 72 / 100, cardHeight);
        constexpr double kWidestAngle = 25;
        const double drop =
            card.width() / 2.0 * std::sin(kWidestAngle * std::numbers::pi / 180) + 2;
        constexpr int kAces[] = {1, 14, 27, 40};
        for (int i = 0; i < 4; ++i) {
            painter.save();
            painter.translate(width() / 2.0, height() - drop);
            painter.rotate(-kWidestAngle + 2 * kWidestAngle / 3 * i);
            const QPixmap face =
                CardArt::Render(Picture::CardFace(kAces[i]), card, devicePixelRatioF());
            painter.setPen(QColor(0x40, 0x40, 0x40));
            painter.setBrush(Qt::white);
            const QRect place(-card.width() / 2, -card.height(), card.width(), card.height());
            painter.drawRect(place);
            painter.drawPixmap(place.topLeft(), face);
            painter.restore();
        }
    }
};

QLabel* MakeLabel(const QString& text, Align align, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(HorizontalAlignment(align) | Qt::AlignTop);
    return label;
}

void SetTextColour(QWidget* widget, Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToColor(colour));
    widget->setPalette(palette);
}

std::string CellText(const StatsColumn& column, const StatsRow& row) {
    switch (column.value) {
        case StatsValue::Name:
            return row.name;
        case StatsValue::Number:
            return column.number >= 1 && static_cast<std::size_t>(column.number) < row.values.size()
                       ? row.values[static_cast<std::size_t>(column.number)]
                       : std::string();
        case StatsValue::WinningPercentage:
            return WinningPercentageText(row.values);
        case StatsValue::Average:
            return AverageText(row.values);
    }
    return {};
}

QString ButtonCaption(const std::string& text) {
    return QString::fromStdString(text).replace('&', "&&");
}

}  // namespace

StatisticsWindow::StatisticsWindow(Framework& framework, StatsFile& stats, StatsValues& current,
                                   const StatsColumns& columns, QWidget* parent)
    : QDialog(parent),
      framework_(framework),
      stats_(stats),
      current_(current),
      columns_(columns),
      playerName_(framework.profile.Current().Name) {
    setObjectName("Statistics");
    setWindowTitle(QString::fromStdString("Statistics for " + framework.profile.GameName));
    auto* canvas = new TwipCanvas(columns_.width, columns_.height, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);

    BuildTitle(*canvas);
    BuildRows(*canvas);
    BuildButtons(*canvas);
    ApplySchemeBackground(*this, framework_.profile.ColorScheme, columns_.buttonsTakeBackground);

    const std::vector<StatsRow> rows = StatsRows(stats_, playerName_, current_, kRows - 1);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        ShowRow(static_cast<int>(row), rows[row]);
    }

    resize(canvas->DesignPixels(WindowScale(parent)));
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void StatisticsWindow::BuildTitle(TwipCanvas& canvas) {
    auto* picture = canvas.Place(new CardFan, 0, 60, 1815, 1515);
    picture->setObjectName("Image1");
    auto* title =
        canvas.Place(MakeLabel("Drumroll please .....", Align::Left, nullptr), columns_.titleLeft,
                     780, 4215, 615, FontSpec{"MS Sans Serif", 18, true, true});
    title->setObjectName("Label8");
    for (const StatsHeading& heading : columns_.headings) {
        auto* label = canvas.Place(
            MakeLabel(QString::fromStdString(heading.text), heading.align, nullptr), heading.left,
            heading.top, heading.width, static_cast<int>(heading.points * 20) + 60,
            FontSpec{"MS Sans Serif", heading.points, true});
        SetTextColour(label, 0x000000);
    }
}

void StatisticsWindow::BuildRows(TwipCanvas& canvas) {
    cells_.assign(kRows, {});
    for (int row = 0; row < kRows; ++row) {
        for (const StatsColumn& column : columns_.columns) {
            const Align align = column.value == StatsValue::Name ? Align::Left : Align::Right;
            QLabel* cell = canvas.Place(MakeLabel({}, align, nullptr), column.left,
                                        kFirstRowTop + row * kRowStep, column.width, kRowHeight,
                                        FontSpec{"MS Sans Serif", 8.25, true});
            cell->setObjectName(QString::fromStdString(Indexed(column.label, row)));
            SetTextColour(cell, row == 0 ? kCurrentRowColour : kOtherRowColour);
            cell->setVisible(row == 0);
            cells_[static_cast<std::size_t>(row)].push_back(cell);
        }
    }
}

void StatisticsWindow::BuildButtons(TwipCanvas& canvas) {
    const FontSpec font{"MS Sans Serif", 8.25, true};
    cmdClear_ = canvas.Place(new QPushButton(ButtonCaption("Clear stats for " + playerName_)), 300,
                             kButtonTop, 2595, 555, font);
    cmdClear_->setObjectName("cmdClear");
    cmdOK_ = canvas.Place(new QPushButton("&OK"), columns_.okLeft, kButtonTop, 2595, 555, font);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdClear_, &QPushButton::clicked, this, &StatisticsWindow::ClearStatsClicked);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* StatisticsWindow::Cell(int row, const std::string& label) const {
    if (row < 0 || row >= kRows) {
        return nullptr;
    }
    for (std::size_t c = 0; c < columns_.columns.size(); ++c) {
        if (columns_.columns[c].label == label) {
            return cells_[static_cast<std::size_t>(row)][c];
        }
    }
    return nullptr;
}

void StatisticsWindow::ShowRow(int row, const StatsRow& content) {
    const auto& cells = cells_[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < columns_.columns.size(); ++c) {
        cells[c]->setText(QString::fromStdString(CellText(columns_.columns[c], content)));
        cells[c]->setVisible(true);
    }
}

void StatisticsWindow::ClearStatsClicked() {
    MessageRequest question;
    question.title = framework_.profile.GameName;
    question.text = "Clear the statistics for " + playerName_ + "." + "\r\n\n" + "Are you sure?";
    question.icon = BoxIcon::Question;
    question.buttons = BoxButtons::YesNo;
    question.defaultButton = BoxAnswer::No;
    if (framework_.services.ShowMessage(question) != BoxAnswer::Yes) {
        return;
    }
    stats_.DeleteStats(playerName_);
    current_ = ZeroStats(std::max(static_cast<int>(current_.size()) - 1, stats_.ValueCount()));
    ShowRow(0, {playerName_, current_});
}

void ShowStatisticsWindow(Framework& framework, QWidget* parent, StatsFile& stats,
                          StatsValues& current, const StatsColumns& columns) {
    StatisticsWindow window(framework, stats, current, columns, parent);
    window.exec();
}

}  // namespace vantrell
