/*
 * Builds the modal rules dialog on a TwipCanvas laid out in design units. It has a read-only text
 * box with the given lines joined by newlines and a default Done button that accepts the dialog.
 * The window takes the available area of the parent's screen, or of the primary screen when there
 * is no parent, and is then maximised. ShowQuintelHelp builds the dialog on the stack and runs it
 * until it is closed.
 */
#include "QuintelHelpWindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "DesignColors.h"
#include "TwipCanvas.h"

namespace vantrell {

namespace {

constexpr int kDesignWidth = 9360;
constexpr int kDesignHeight = 6690;
constexpr Rgb kWindowGrey = 0xC0C0C0;
const FontSpec kFont{"MS Sans Serif", 8.25, true};

void SetColors(QWidget& widget, QPalette::ColorRole back, Rgb backColor, QPalette::ColorRole text,
               Rgb textColor) {
    QPalette palette = widget.palette();
    // Only the Active and Inactive groups are set, so the Disabled group keeps the palette's
    // colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, back, ToColor(backColor));
        palette.setColor(group, text, ToColor(textColor));
    }
    widget.setPalette(palette);
}

}  // namespace

QuintelHelpWindow::QuintelHelpWindow(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName("Help");
    setWindowTitle("Quintel Help");
    SetColors(*this, QPalette::Window, kWindowGrey, QPalette::WindowText, 0x000000);
    setAutoFillBackground(true);
    auto* canvas = new TwipCanvas(kDesignWidth, kDesignHeight, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);

    txtHelp_ = canvas->Place(new QPlainTextEdit, 60, 60, 9255, 6075, kFont);
    txtHelp_->setObjectName("txtHelp");
    txtHelp_->setReadOnly(true);
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text box's base is blue and its text white, on the grey window set above.
    SetColors(*txtHelp_, QPalette::Base, 0x0000FF, QPalette::Text, 0xFFFFFF);
    QStringList texts;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(line);
    }
    txtHelp_->setPlainText(texts.join('\n'));

    cmdDone_ = canvas->Place(new QPushButton("&Done"), 3840, 6180, 1275, 495, kFont);
    cmdDone_->setObjectName("cmdDone");
    cmdDone_->setDefault(true);
    connect(cmdDone_, &QPushButton::clicked, this, &QDialog::accept);

    const QScreen* screen = parent != nullptr ? parent->screen() : QApplication::primaryScreen();
    if (screen != nullptr) {
        // The available area becomes the window's normal geometry before it is maximised.
        setGeometry(screen->availableGeometry());
    }
    setWindowState(Qt::WindowMaximized);
    cmdDone_->setFocus();
}

void ShowQuintelHelp(QWidget* parent, const std::vector<std::string>& lines) {
    QuintelHelpWindow window(lines, parent);
    window.exec();
}

}  // namespace vantrell
