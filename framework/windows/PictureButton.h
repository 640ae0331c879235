#pragma once

#include <QPushButton>

namespace vantrell {

// A command button that shows a drawn picture from the card art ("ok", "help", "print")
// at its current size; while the card art has no such picture it shows its caption.
class PictureButton : public QPushButton {
    Q_OBJECT
  public:
    PictureButton(const QString& pictureName, const QString& caption, QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdatePicture();

    QString pictureName_;
    QString caption_;
};

}  // namespace vantrell
