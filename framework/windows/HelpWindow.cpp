/*
 * Builds the modal rules window on a canvas of 9360 by 6690 design units. It holds a read-only,
 * wrapping text box in white on blue, with Print and OK picture buttons below. The window keeps
 * its own copy of the lines, both for showing and for printing.
 */
#include "HelpWindow.h"

#include <QPlainTextEdit>

#include "DesignColors.h"
#include "Framework.h"
#include "PictureButton.h"
#include "TwipCanvas.h"

namespace vantrell {

namespace {

constexpr int kDesignWidth = 9360;
constexpr int kDesignHeight = 6690;

QString DisplayedText(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(line);
    }
    // An empty list gives an empty text.
    return texts.join('\n');
}

}  // namespace

HelpWindow::HelpWindow(Framework& framework, std::vector<std::string> lines, bool maximised,
                       QWidget* parent)
    : TwipDialog("Help", framework.profile.GameName + " Help", kDesignWidth, kDesignHeight, parent),
      framework_(framework),
      lines_(std::move(lines)) {
    TwipCanvas* canvas = &Canvas();

    // The scroll bar is always shown, so the wrapped width does not change once the text grows
    // longer than the box.
    txtHelp_ = canvas->Place(new QPlainTextEdit, 60, 60, 9255, 6075,
                             FontSpec{"MS Sans Serif", 8.25, true});
    txtHelp_->setObjectName("txtHelp");
    txtHelp_->setReadOnly(true);
    txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette textPalette = txtHelp_->palette();
    // Only the Active and Inactive groups are recoloured; the Disabled group keeps the palette's
    // own colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        textPalette.setColor(group, QPalette::Base, ToColor(0x0000FF));
        textPalette.setColor(group, QPalette::Text, ToColor(0xFFFFFF));
    }
    txtHelp_->setPalette(textPalette);
    txtHelp_->setPlainText(DisplayedText(lines_));

    const FontSpec buttonFont{"MS Sans Serif", 8.25, true};
    auto* print =
        canvas->Place(new PictureButton("print", "&Print"), 2940, 6180, 1275, 495, buttonFont);
    print->setObjectName("cmdPrint");
    auto* ok = canvas->Place(new PictureButton("ok", "&OK"), 4740, 6180, 1275, 495, buttonFont);
    ok->setObjectName("cmdOK");
    // As the default button, OK takes Enter and closes the window.
    ok->setDefault(true);
    connect(print, &QPushButton::clicked, this, &HelpWindow::PrintClicked);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The background and the buttons both take the colour of the player's scheme.
    SetSchemeBackground(framework_.profile.ColorScheme, true);

    if (maximised) {
        OpenMaximised();
    } else {
        OpenCentred();
    }
    // The focus is set after opening, so it starts on OK rather than in the text box.
    ok->setFocus();
}

void HelpWindow::PrintClicked() {
    // The stored lines are printed exactly as they are shown.
    framework_.services.PrintText(lines_, 10);
}

void ShowHelpWindow(Framework& framework, QWidget* parent, const std::vector<std::string>& lines,
                    bool maximised) {
    HelpWindow window(framework, lines, maximised, parent);
    // This blocks until the window closes; the window lives on the stack and is destroyed on
    // return.
    window.exec();
}

}  // namespace vantrell
