#pragma once

#include <QRect>
#include <QString>

#include "ScrollRange.h"
#include "Table.h"

class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace vantrell {
class TwipCanvas;
}

namespace vantrell::blackjack {

// The pieces Blackjack's dialogs are built from: a canvas laid out in twips that fills
// the dialog at the window scale, and controls placed on it by their design rectangles,
// named (the object name) as the design names them.

// Sets the dialog up on a canvas of the design size, fixed at the window scale, centred
// on the screen.
TwipCanvas& SetUpTwipDialog(QDialog& dialog, const char* name, const QString& caption,
                            int designWidth, int designHeight);

// A rectangle given from a frame's corner, as a rectangle of the canvas.
QRect InFrame(const QRect& frame, const QRect& place);

const FontSpec kDialogFont{"MS Sans Serif", 8.25};
const FontSpec kBoldDialogFont{"MS Sans Serif", 8.25, true};
const FontSpec kValueFont{"MS Sans Serif", 12, true};
const FontSpec kCaptionFont{"MS Sans Serif", 9.75, true};
constexpr Rgb kValueColour = 0x0000FF;

QGroupBox* AddFrame(TwipCanvas& canvas, const char* name, const QString& caption,
                    const QRect& place, const FontSpec& font = kDialogFont);
// A label of plain text.
QLabel* AddLabel(TwipCanvas& canvas, const char* name, const QString& text, const QRect& place,
                 const FontSpec& font = kDialogFont, Qt::Alignment align = Qt::AlignLeft);
// A centred value label in the dialogs' 12-point bold blue.
QLabel* AddValueLabel(TwipCanvas& canvas, const char* name, const QRect& place);
QCheckBox* AddCheckBox(TwipCanvas& canvas, const char* name, const QString& caption,
                       const QRect& place, const FontSpec& font = kDialogFont);
// An option button of one group: the buttons of a group exclude each other only.
QRadioButton* AddOption(TwipCanvas& canvas, QButtonGroup& group, int id, const QString& name,
                        const QString& caption, const QRect& place,
                        const FontSpec& font = kDialogFont);
QScrollBar* AddScrollBar(TwipCanvas& canvas, const char* name, const QRect& place,
                         const ScrollRange& range);
QPushButton* AddButton(TwipCanvas& canvas, const char* name, const QString& caption,
                       const QRect& place, const FontSpec& font = kDialogFont);

// Checks the group's button of that id, or none for an id it lacks.
void CheckOption(QButtonGroup& group, int id);
// Sets a control's value without the signal it would send.
void SetQuietly(QScrollBar& bar, int value);
void SetQuietly(QCheckBox& box, bool ticked);
// The colour of a control's text.
void SetTextColour(QWidget& control, Rgb colour);

}  // namespace vantrell::blackjack
