#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AboutText.h"
#include "GameProfile.h"
#include "TwipDialog.h"

namespace vantrell {

class Framework;

// One band of the About window's background: the rectangle from (-1, top) to
// (width, bottom) in pixels, filled with red 0, green 0 and this blue.
struct GradientBand {
    int top = 0;
    int bottom = 0;
    int blue = 0;
};

// The 64 bands (and the last partial one) of a window `height` pixels high, from pure
// blue at the top to black at the bottom.
std::vector<GradientBand> AboutGradientBands(int height);

// The About window: borderless over the whole screen, the blue gradient behind a frame
// with the banner, the program's name, version, notice, product code, the author's
// address and the request for a contribution.
class AboutWindow : public TwipDialog {
    Q_OBJECT
  public:
    // openHelp shows the game's rules window over the given parent; without it the
    // window has no help button (Blackjack).
    AboutWindow(Framework& framework, std::function<void(QWidget*)> openHelp,
                QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildFrame();

    Framework& framework_;
    std::function<void(QWidget*)> openHelp_;
    TwipCanvas* frame_ = nullptr;
    double frameScale_ = 1.0;
};

// Shows the About window modally; see AboutWindow for openHelp.
void ShowAboutWindow(Framework& framework, QWidget* parent,
                     const std::function<void(QWidget*)>& openHelp);

}  // namespace vantrell
