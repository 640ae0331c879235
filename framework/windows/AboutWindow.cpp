/*
 * Builds the About dialog on a twip canvas. The constructor takes the parent's window scale, lays
 * out every widget at fixed twip positions through BuildFrame, then opens full screen. resizeEvent
 * scales the frame to the window and centres it, and paintEvent fills the dialog behind it with
 * the bands from AboutGradientBands. ShowAboutWindow runs the whole dialog modally on the stack.
 */
#include "AboutWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "CardArt.h"
#include "DesignColors.h"
#include "Framework.h"
#include "PictureButton.h"
#include "TwipCanvas.h"

namespace vantrell {

namespace {

// Design size of the outer frame in twips; both the dialog and the raised panel that fills the
// frame use it.
constexpr int kFrameWidth = 4275;
constexpr int kFrameHeight = 6075;
// Where the inner frame's own twips start inside the outer frame.
constexpr int kInnerLeft = 120;
// Offsets that the inner lambda in BuildFrame adds to every inner-frame position.
constexpr int kInnerTop = 2160;

// BuildFrame's loop places these with a fixed count of three and a matching table of three tops.
const char* const kContactLines[] = {"14 Larkspur Lane", "Harrowfield  HF3 9QT",
                                     "dorvik@vantrell.example"};

// A picture of the card art drawn at the size it is shown: the banner or the program icon.
class ArtPicture : public QWidget {
  public:
    using Draw = std::function<QPixmap(QSize, qreal)>;
    // draw_ is called on every paint with the current size and pixel ratio; the CardArt calls
    // passed in cache by size, so repaints at an unchanged size reuse one pixmap.
    explicit ArtPicture(Draw draw) : draw_(std::move(draw)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The pixmap carries the widget's device pixel ratio, so drawing it at (0, 0) maps it one
        // to one onto the widget's device pixels.
        painter.drawPixmap(0, 0, draw_(size(), devicePixelRatioF()));
    }

  private:
    Draw draw_;
};

// A word-wrapped label whose text shrinks, when it must, to fit the label: the system's
// sans serif is wider than the font the layout was designed for.
class FittedLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap;
        QFont font = this->font();
        // Tries pixel sizes from the font's own size downwards and stops at the first that fits;
        // if none fits, it ends at 7. For example, if 13 px wraps too tall and 12 px fits, the
        // text is drawn at 12 px. A pixel size of 6 or less leaves the font unchanged.
        for (int size = font.pixelSize(); size > 6; --size) {
            font.setPixelSize(size);
            // Measures the text wrapped to the area's width and compares only the resulting height
            // with the area's height.
            if (QFontMetrics(font).boundingRect(area, flags, text()).height() <= area.height()) {
                break;
            }
        }
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area, flags, text());
    }
};

// Plain text keeps markup-like characters literal; the caller's horizontal alignment gets top
// alignment added, and the colour goes in through the palette's WindowText role.
QLabel* MakeLabel(const std::string& text, Qt::Alignment align, Rgb colour) {
    auto* label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToColor(colour));
    label->setPalette(palette);
    return label;
}

QFrame* MakeBorder() {
    auto* border = new QFrame;
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    return border;
}

}  // namespace

// One band per step of height / 64, with at least one pixel per step. For a height of 640, the
// step is 10, y runs 0, 10, ..., 640, giving 65 bands. The band at y = 320 gets blue 255 - 81600 /
// 640 = 255 - 127 = 128. Each band starts one pixel above its y and ends at y + step, so
// neighbours overlap and no row is left unpainted.
std::vector<GradientBand> AboutGradientBands(int height) {
    std::vector<GradientBand> bands;
    if (height <= 0) {
        return bands;
    }
    // The floor of 1 keeps the loop moving for heights below 64.
    const int step = std::max(1, height / 64);
    for (int y = 0; y <= height; y += step) {
        bands.push_back({y - 1, y + step, 255 - (255 * y) / height});
    }
    return bands;
}

AboutWindow::AboutWindow(Framework& framework, std::function<void(QWidget*)> openHelp,
                         QWidget* parent)
    : TwipDialog("About", "About " + framework.profile.GameName, kFrameWidth, kFrameHeight, parent,
                 CanvasFit::PlacedByWindow, Qt::Dialog | Qt::FramelessWindowHint),
      framework_(framework),
      openHelp_(std::move(openHelp)) {
    // Read before the frame is built; resizeEvent never lets the frame grow past this scale.
    frameScale_ = WindowScale(parent);
    BuildFrame();
    // BuildFrame runs first so that frame_ is set before any resize reaches resizeEvent, which
    // dereferences it.
    OpenFullScreen();
}

void AboutWindow::BuildFrame() {
    // frame_ points at the dialog's own canvas and is not owned separately.
    frame_ = &Canvas();
    frame_->setObjectName("fraAbout");
    frame_->setAutoFillBackground(true);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    frame_->setPalette(palette);
    // The raised panel covering the whole design area is placed first, so widgets placed later
    // stack above it.
    frame_->Place(new QFrame, 0, 0, kFrameWidth, kFrameHeight)
        ->setFrameStyle(QFrame::Panel | QFrame::Raised);

    const GameProfile& profile = framework_.profile;
    auto* banner = frame_->Place(
        new ArtPicture([](QSize size, qreal ratio) { return CardArt::Banner(size, ratio); }), 120,
        240, 4035, 1875);
    banner->setObjectName("Image2");
    // The border takes the banner's exact rectangle and is placed after it, so it lies over the
    // picture's edge.
    frame_->Place(MakeBorder(), 120, 240, 4035, 1875);

    frame_->Place(new QFrame, kInnerLeft, kInnerTop, 4035, 2175)
        ->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Translates inner-frame twips to frame twips. For example, the program line at (840, 360)
    // lands at (960, 2520).
    const auto inner = [this](QWidget* widget, int left, int top, int width, int height,
                              const FontSpec& font) {
        return frame_->Place(widget, kInnerLeft + left, kInnerTop + top, width, height, font);
    };

    const QString gameName = QString::fromStdString(profile.GameName);
    // The name and a copy of the motif are captured by value, so painting needs none of
    // BuildFrame's locals.
    auto* icon = new ArtPicture([gameName, motif = profile.Icon](QSize size, qreal ratio) {
        return CardArt::ProgramIcon(gameName, motif, size, ratio);
    });
    icon->setObjectName("imgIcon");
    frame_->Place(icon, kInnerLeft + 240, kInnerTop + 300, 540, 540);
    frame_->Place(MakeBorder(), kInnerLeft + 240, kInnerTop + 300, 540, 540);

    const FontSpec bold{"MS Sans Serif", 8.25, true};
    const FontSpec boldItalic{"MS Sans Serif", 8.25, true, true};
    const FontSpec plain{"MS Sans Serif", 8.25, false};
    inner(MakeLabel(AboutProgramLine(profile), Qt::AlignHCenter, 0x000000), 840, 360, 3075, 255,
          bold)
        ->setObjectName("lblProgram");
    inner(MakeLabel(profile.NoticeLine, Qt::AlignHCenter, 0x000000), 840, 660, 3075, 255,
          boldItalic)
        ->setObjectName("lblNotice");
    inner(MakeLabel(kAuthor, Qt::AlignLeft, 0x000000), 540, 1020, 1695, 255, plain)
        ->setObjectName("lblAuthor");
    inner(MakeLabel(profile.ProductCode, Qt::AlignLeft, 0x000000), 2280, 1020, 1635, 255, bold)
        ->setObjectName("lblKey");
    // Tops of the three contact labels in inner-frame twips; the third has a wider gap above it.
    const int contactTops[] = {1260, 1500, 1800};
    for (int i = 0; i < 3; ++i) {
        inner(MakeLabel(kContactLines[i], Qt::AlignLeft, 0x000000), 540, contactTops[i], 3375, 255,
              plain)
            ->setObjectName(QString::fromStdString(Indexed("lblAddress", i)));
    }

    // The contribution label's border holds the text above and the buttons below.
    frame_->Place(MakeBorder(), 120, 4440, 4035, 1515);
    // FittedLabel shrinks the contribution text until it fits this 3915 by 780 twip box.
    auto* cost =
        frame_->Place(new FittedLabel(QString::fromStdString(AboutContributionText(profile))), 180,
                      4500, 3915, 780, FontSpec{"MS Sans Serif", 9.75, true});
    cost->setObjectName("fraCost");
    cost->setAlignment(Qt::AlignCenter);
    QPalette costPalette = cost->palette();
    costPalette.setColor(QPalette::WindowText, ToColor(0x0000FF));
    cost->setPalette(costPalette);

    const FontSpec buttonFont{"MS Sans Serif", 8.25, true};
    auto* ok = new PictureButton("ok", "&OK");
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // With a help callback, Help and OK sit side by side. Without one, OK is placed alone at 1320.
    if (openHelp_) {
        auto* help = new PictureButton("help", "&Help");
        help->setObjectName("cmdHelp");
        // The dialog itself is passed as the parent, so the rules window opens over it.
        connect(help, &QPushButton::clicked, this, [this] { openHelp_(this); });
        frame_->Place(help, 600, 5340, 1155, 435, buttonFont);
        frame_->Place(ok, 2400, 5340, 1155, 435, buttonFont);
    } else {
        frame_->Place(ok, 1320, 5340, 1155, 435, buttonFont);
    }
}

void AboutWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The frame keeps its scale but never grows past the window.
    const QSize design = frame_->DesignPixels(1.0);
    // fit is 95% of the largest scale at which the design size fits the window. For example, a
    // design of 400 by 570 pixels at scale 1 in an 800 by 600 window gives min(2.0, 1.053) × 0.95
    // ≈ 1.0.
    const double fit = 0.95 * std::min(static_cast<double>(width()) / design.width(),
                                       static_cast<double>(height()) / design.height());
    // The floor of 0.5 is applied to fit first, and frameScale_ caps the result last. With
    // frameScale_ at 1.5 and fit at 1.0, the frame uses 1.0; the frame is then centred in the
    // window.
    const QSize size = frame_->DesignPixels(std::min(frameScale_, std::max(fit, 0.5)));
    frame_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    for (const GradientBand& band : AboutGradientBands(height())) {
        // QRect built from two points includes both corners, so each band spans from x = -1 to the
        // window's full width.
        painter.fillRect(QRect(QPoint(-1, band.top), QPoint(width(), band.bottom)),
                         QColor(0, 0, band.blue));
    }
}

void ShowAboutWindow(Framework& framework, QWidget* parent,
                     const std::function<void(QWidget*)>& openHelp) {
    // exec blocks until the dialog closes; the window is destroyed when the function returns.
    AboutWindow window(framework, openHelp, parent);
    window.exec();
}

}  // namespace vantrell
