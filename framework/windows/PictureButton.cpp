/*
 * A push button that redraws its picture from the card art on every resize, and falls back to its
 * caption text when there is no picture.
 */
#include "PictureButton.h"

#include "CardArt.h"

namespace vantrell {

PictureButton::PictureButton(const QString& pictureName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), pictureName_(pictureName), caption_(caption) {
    // The '&' mnemonic marker is removed for the accessible name and the tooltip: "&Print" becomes
    // "Print".
    setAccessibleName(QString(caption).remove('&'));
    setToolTip(QString(caption).remove('&'));
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    UpdatePicture();
}

void PictureButton::UpdatePicture() {
    // This leaves a 3-pixel margin on each side: an 81 by 33 button asks for a 75 by 27 picture.
    const QSize area = size() - QSize(6, 6);
    const QPixmap picture =
        area.isEmpty() ? QPixmap() : CardArt::ButtonImage(pictureName_, area, devicePixelRatioF());
    if (picture.isNull()) {
        setIcon(QIcon());
        setText(caption_);
        return;
    }
    setText(QString());
    // With the text cleared, the caption's mnemonic would be lost, so its Alt+letter shortcut is
    // set explicitly.
    setShortcut(QKeySequence::mnemonic(caption_));
    setIcon(QIcon(picture));
    setIconSize(area);
}

}  // namespace vantrell
