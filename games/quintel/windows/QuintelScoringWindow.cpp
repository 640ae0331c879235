/*
 * Builds the modal scoring dialog. A frame holds two labels: the hand names with dot leaders, and
 * their points right-aligned, one line per ScoringTable entry. A default OK button closes it. The
 * window is sized from its design units scaled for the parent, and ShowQuintelScoring centres it
 * on the screen's available area before running it.
 */
#include "QuintelScoringWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "QuintelScoring.h"
#include "TwipCanvas.h"

namespace vantrell {

namespace {

constexpr int kDesignWidth = 3240;
constexpr int kDesignHeight = 3255;
constexpr int kNamesWidth = 1515;
const FontSpec kFont{"MS Sans Serif", 8.25, true};

// The hand's name followed by dots as far as the names' column reaches at design size.
QString WithDotLeader(const QString& name, const QFontMetrics& metrics, int width) {
    QString line = name + ' ';
    // A dot is added only while the line with it still fits. A name already wider than width keeps
    // just its trailing space.
    while (metrics.horizontalAdvance(line + '.') <= width) {
        line += '.';
    }
    return line;
}

}  // namespace

QuintelScoringWindow::QuintelScoringWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("Scoring");
    setWindowTitle("Quintel Scoring");
    auto* canvas = new TwipCanvas(kDesignWidth, kDesignHeight, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);

    canvas->Place(new QGroupBox, 60, 120, 3075, 2295, kFont)->setObjectName("Frame1");
    // The metrics are taken at scale 1.0, so the leaders are measured at design size and scale
    // with the font.
    const QFontMetrics metrics(ScaledFont(kFont, 1.0));
    // Room for the last dot to stay clear of the points at any scale.
    const int leaderWidth = kNamesWidth / 15 - metrics.horizontalAdvance(QStringLiteral(". "));
    QStringList names;
    QStringList points;
    for (const quintel::ScoringLine& hand : quintel::ScoringTable()) {
        names << WithDotLeader(QString::fromLatin1(hand.name), metrics, leaderWidth);
        points << QStringLiteral("%1 points").arg(hand.points);
    }
    lblHands_ = canvas->Place(new QLabel(names.join('\n')), 300, 240, kNamesWidth, 1815, kFont);
    lblHands_->setObjectName("lblHands");
    lblHands_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPoints_ = canvas->Place(new QLabel(points.join('\n')), 1740, 240, 1035, 1755, kFont);
    lblPoints_->setObjectName("lblPoints");
    lblPoints_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    cmdOK_ = canvas->Place(new QPushButton("&OK"), 1020, 2640, 1155, 495, kFont);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // The dialog is sized before it is shown, so window.rect() in ShowQuintelScoring already has
    // its final size when centring.
    resize(canvas->DesignPixels(WindowScale(parent)));
    cmdOK_->setFocus();
}

void ShowQuintelScoring(QWidget* parent) {
    QuintelScoringWindow window(parent);
    const QScreen* screen = parent != nullptr ? parent->screen() : QApplication::primaryScreen();
    if (screen != nullptr) {
        // This aligns the window's centre with the centre of the screen's available area.
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
    window.exec();
}

}  // namespace vantrell
