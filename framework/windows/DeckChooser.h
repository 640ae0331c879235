#pragma once

#include <string>
#include <vector>

#include "TwipDialog.h"

class QLabel;

namespace vantrell {

class DeckPicture;

// The card-back chooser: the 18 designs in three rows of six. The design under the mouse
// is marked by a border; a click on a design chooses it.
class DeckChooser : public TwipDialog {
    Q_OBJECT
  public:
    static constexpr int kDesigns = 18;

    explicit DeckChooser(QWidget* parent = nullptr);

    // The chosen picture index (0 to 17, design - 1) as text once a design was clicked;
    // "0" (design 1) before.
    const std::string& Tag() const { return tag_; }
    // Whether the window was left by a click on a design.
    bool Chosen() const { return chosen_; }
    int Highlighted() const { return highlighted_; }

    // The handlers of the pictures' mouse events.
    void PictureMouseMove(int index);
    void PictureClick(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetBorder(int index, bool on);

    std::string tag_ = "0";
    bool chosen_ = false;
    int highlighted_ = 0;
    std::vector<QLabel*> lblDeck_;
};

// Shows the chooser modally, maximised, and returns its Tag: the index of the clicked
// design ("0" to "17"). Closing the window without a click returns an empty text, which
// reads as design 1, as a freshly loaded chooser would give.
std::string ShowDeckChooser(QWidget* parent);

}  // namespace vantrell
