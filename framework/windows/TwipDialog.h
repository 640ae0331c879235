#pragma once

#include <QDialog>
#include <string>

#include "Table.h"
#include "TwipCanvas.h"
#include "TwipRect.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScreen;
class QScrollBar;

namespace vantrell {

// Whether the dialog's canvas fills the dialog and scales with it, or the dialog places
// the canvas itself (in its resizeEvent).
enum class CanvasFit { FillWindow, PlacedByWindow };

// The common set-up of the framework's and the games' dialogs: a dialog named as its
// design names it (the object name), with its caption, laid out on a TwipCanvas of the
// design size. Controls are placed at rectangles in twips, their fonts at the canvas's
// scale; a control placed in a frame is that frame's child (option buttons in one frame
// are one group) and its rectangle counts from the frame's corner. Labels show plain
// text; in the captions of buttons, check boxes, option buttons and frames '&' marks
// the access key.
class TwipDialog : public QDialog {
    Q_OBJECT
  public:
    TwipDialog(const std::string& name, const std::string& caption, int designWidth,
               int designHeight, QWidget* parent = nullptr, CanvasFit fit = CanvasFit::FillWindow,
               Qt::WindowFlags flags = Qt::Dialog);

    TwipCanvas& Canvas() const { return *canvas_; }

    // Opens at the window scale (WindowScale), centred on the screen.
    void OpenCentred();
    // Opens maximised over the screen's available area.
    void OpenMaximised();
    // Opens over the whole screen, without a frame's help.
    void OpenFullScreen();
    // Centres the window, its frame included, on the screen it is on (once shown).
    void CentreOnScreen();

    // The colour scheme's background (ApplySchemeBackground), or a colour of its own.
    void SetSchemeBackground(char scheme, bool buttonsToo);
    void SetBackground(Rgb colour, bool buttonsToo);

    // Controls, named (the object name) as the design names them; `frame` is a frame
    // placed before, or none.
    QLabel* AddLabel(const std::string& name, const std::string& text, const TwipRect& place,
                     const FontSpec& font, Align align = Align::Left, QWidget* frame = nullptr);
    QPushButton* AddButton(const std::string& name, const std::string& caption,
                           const TwipRect& place, const FontSpec& font, QWidget* frame = nullptr);
    QCheckBox* AddCheckBox(const std::string& name, const std::string& caption,
                           const TwipRect& place, const FontSpec& font, QWidget* frame = nullptr);
    QRadioButton* AddOption(const std::string& name, const std::string& caption,
                            const TwipRect& place, const FontSpec& font, QWidget* frame = nullptr);
    // A horizontal scroll bar.
    QScrollBar* AddScrollBar(const std::string& name, const TwipRect& place,
                             QWidget* frame = nullptr);
    QListWidget* AddListBox(const std::string& name, const TwipRect& place, const FontSpec& font,
                            QWidget* frame = nullptr);
    // A frame with its caption; its controls keep the dialog's text colour, whatever
    // colour the caption has.
    QGroupBox* AddFrame(const std::string& name, const std::string& caption, const TwipRect& place,
                        const FontSpec& font);

  private:
    // The parent's screen, or the primary screen.
    const QScreen* OpeningScreen() const;
    // That screen's available area.
    QRect ScreenArea() const;
    template <typename W>
    W* Add(const std::string& name, W* control, const TwipRect& place, const FontSpec& font,
           QWidget* frame);

    TwipCanvas* canvas_ = nullptr;
};

}  // namespace vantrell
