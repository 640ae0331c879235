/*
 * The player-names dialog: a fixed design in its own units, scaled to the screen, and a view of a
 * model built from the framework. The constructor builds, places and connects the controls, then
 * Render copies the model's state into them. Each name has both a plain text box and an editable
 * combo box in the same spot; the model's register mode picks which one shows, and NameBox returns
 * that one. Input goes to the model first and Render runs again. OK closes only when the model
 * accepts it.
 */
#include "PlayerNamesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "Framework.h"

namespace vantrell {

namespace {

constexpr double kBaseFontPoints = 8.25;
constexpr double kTitleFontPoints = 24.0;
// The colour of the title and of the two frame captions.
const QColor kCaptionBlue(0x00, 0x00, 0xFF);

constexpr const char* kCheckCaption = "Ask for names everytime game is started.";

constexpr int kFrameLeft = 720;
constexpr int kFrameWidth = 2655;
constexpr int kWindowWidth = kFrameLeft * 2 + kFrameWidth;  // 4095
constexpr int kWindowHeight = 5160;

// The option, label and name-box rectangles are relative to their frame and are placed with
// PlaceIn; the others are relative to the window.
constexpr TwipRect kLabel1{0, 120, kWindowWidth, 600};
constexpr TwipRect kFraNumPlayers{kFrameLeft, 840, kFrameWidth, 1320};
constexpr std::array<TwipRect, 3> kOptNumPlayers{{
    {240, 330, 2295, 270},
    {240, 630, 2295, 270},
    {240, 930, 2295, 270},
}};
constexpr TwipRect kFraNames{kFrameLeft, 2280, kFrameWidth, 1740};
constexpr std::array<TwipRect, 2> kLblName{{{120, 300, 2415, 255}, {120, 960, 2415, 255}}};
constexpr std::array<TwipRect, 2> kNameBox{{{480, 570, 1935, 330}, {480, 1230, 1935, 330}}};
constexpr TwipRect kChkNoShow{240, 4140, 3735, 300};
constexpr TwipRect kCmdOK{kFrameLeft, 4560, 1095, 390};
constexpr TwipRect kCmdCancel{kFrameLeft + kFrameWidth - 1095, 4560, 1095, 390};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialog is drawn larger than its design on a large screen, never smaller.
double ScaleForScreen(const QScreen* screen) {
    // With no screen the height counts as 768. Examples: an available height of 1080 gives 1.6875,
    // 600 gives 1.0, and 1440 (2.25) is clamped to 2.0.
    const double height = screen != nullptr ? screen->availableGeometry().height() : 768.0;
    return std::clamp(height / 640.0, 1.0, 2.0);
}

QFont SystemFontAt(double points, double scale) {
    QFont font = QApplication::font();
    // The system's family is kept; only the size changes, to the design's points times the scale.
    font.setPointSizeF(points * scale);
    return font;
}

// The controls' font: the design's size, made smaller when the system's font is so wide
// that the longest captions would not fit their controls.
QFont FittingFont(double scale) {
    struct Caption {
        const char* text;
        TwipRect rect;
        double indicatorWidth;  // in font heights: a check box's box and gap
    };
    static constexpr std::array<Caption, 2> kLongest = {{
        {"Enter or select player #1 name", kLblName[0], 0.0},
        {kCheckCaption, kChkNoShow, 2.0},
    }};
    QFont font = SystemFontAt(kBaseFontPoints, scale);
    double factor = 1.0;
    const QFontMetricsF metrics(font);
    for (const Caption& caption : kLongest) {
        const double needed = metrics.horizontalAdvance(QString::fromLatin1(caption.text)) +
                              metrics.height() * caption.indicatorWidth;
        // The factor is the control's pixel width over the width needed, taken at the smallest
        // over both captions and never above 1. A caption needing 180 pixels in a 160-pixel box
        // gives about 0.89.
        factor = std::min(factor, TwipsToPixels(caption.rect.width, scale) / needed);
    }
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

template <typename Widget>
void SetTextIfChanged(Widget* widget, const QString& text) {
    // Setting an unchanged text is skipped, so a line edit's cursor and undo history are left
    // alone while its text already matches.
    if (widget->text() != text) {
        widget->setText(text);
    }
}

}  // namespace

PlayerNamesDialog::PlayerNamesDialog(Framework& framework, QWidget* parent)
    : TwipDialog("PlayerNames", "Vantrell", kWindowWidth, kWindowHeight, parent),
      model_(framework),
      scale_(ScaleForScreen(QGuiApplication::primaryScreen())) {
    // The order matters: placing, connecting and rendering all need the controls to exist, and
    // PlaceControls and Render consult the model's current mode.
    BuildControls();
    PlaceControls();
    ConnectControls();
    Render();
}

void PlayerNamesDialog::BuildControls() {
    // The fitted font is set on the dialog before any control exists, so the children inherit it.
    const QFont baseFont = FittingFont(scale_);
    setFont(baseFont);

    Label1_ = new QLabel(QStringLiteral("The Players"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setTextFormat(Qt::PlainText);
    // The title uses the unfitted system font at 24 points times the scale.
    QFont titleFont = SystemFontAt(kTitleFontPoints, scale_);
    titleFont.setUnderline(true);
    Label1_->setFont(titleFont);
    Label1_->setAlignment(Qt::AlignCenter);
    QPalette bluePalette = palette();
    bluePalette.setColor(QPalette::WindowText, kCaptionBlue);
    Label1_->setPalette(bluePalette);

    QFont frameFont = baseFont;
    frameFont.setBold(true);
    frameFont.setItalic(true);
    // Frames get bold italic captions in blue.
    const auto makeFrame = [&](const char* name, const char* caption) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption), this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFont(frameFont);
        frame->setPalette(bluePalette);
        return frame;
    };
    franumPlayers_ = makeFrame("franumPlayers", "Number of Players");
    fraNames_ = makeFrame("fraNames", "Player Names");

    // A frame's font and colour are its caption's only: its controls set theirs explicitly,
    // since unset font and palette attributes are taken from the parent.
    QFont plainFont = baseFont;
    plainFont.setBold(false);
    plainFont.setItalic(false);
    // The plain palette copies the dialog's own text colours in all three groups, replacing the
    // blue the frame would pass down.
    QPalette plainPalette = palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        plainPalette.setColor(group, QPalette::WindowText,
                              palette().color(group, QPalette::WindowText));
        plainPalette.setColor(group, QPalette::Text, palette().color(group, QPalette::Text));
    }
    const auto plain = [&](QWidget* control) {
        control->setFont(plainFont);
        control->setPalette(plainPalette);
    };
    // The option index 0 to 2 is the same index the model's ClickOption, OptionEnabled and
    // SelectedOption use.
    static constexpr std::array<const char*, 3> kOptionCaptions = {"One", "One vs Computer", "Two"};
    for (std::size_t i = 0; i < optnumPlayers_.size(); ++i) {
        optnumPlayers_[i] =
            new QRadioButton(QString::fromLatin1(kOptionCaptions[i]), franumPlayers_);
        optnumPlayers_[i]->setObjectName(QStringLiteral("optnumPlayers%1").arg(i));
        plain(optnumPlayers_[i]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        lblName_[i] = new QLabel(fraNames_);
        lblName_[i]->setObjectName(QStringLiteral("lblName%1").arg(i));
        lblName_[i]->setTextFormat(Qt::PlainText);
        txtName_[i] = new QLineEdit(fraNames_);
        txtName_[i]->setObjectName(QStringLiteral("txtName%1").arg(i));
        cboName_[i] = new QComboBox(fraNames_);
        cboName_[i]->setObjectName(QStringLiteral("cboName%1").arg(i));
        // The box is editable but NoInsert, so typed names never enter the list; the list holds
        // only the model's NameChoices.
        cboName_[i]->setEditable(true);
        cboName_[i]->setInsertPolicy(QComboBox::NoInsert);
        for (QWidget* control :
             {static_cast<QWidget*>(lblName_[i]), static_cast<QWidget*>(txtName_[i]),
              static_cast<QWidget*>(cboName_[i])}) {
            plain(control);
        }
    }

    chkNoShow_ = new QCheckBox(QString::fromLatin1(kCheckCaption), this);
    chkNoShow_->setObjectName(QStringLiteral("chkNoShow"));
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    // Both combo boxes get the same choices in the model's order. They are filled before
    // ConnectControls, so no handler sees this filling.
    const std::vector<std::string>& choices = model_.NameChoices();
    for (QComboBox* combo : cboName_) {
        combo->clear();
        for (const std::string& name : choices) {
            combo->addItem(FromUtf8(name));
        }
    }
}

void PlayerNamesDialog::PlaceControls() {
    TwipCanvas& canvas = Canvas();
    // Without a second player the window closes up the empty line.
    const int closedUp = model_.Player2Visible() ? 0 : kNameBox[1].top - kNameBox[0].top;
    const auto raised = [closedUp](TwipRect rect) {
        rect.top -= closedUp;
        return rect;
    };
    canvas.SetDesignSize(kWindowWidth, kWindowHeight - closedUp);
    canvas.SetFixedScale(scale_);
    canvas.Place(Label1_, kLabel1);
    canvas.Place(franumPlayers_, kFraNumPlayers);
    for (std::size_t i = 0; i < optnumPlayers_.size(); ++i) {
        canvas.PlaceIn(franumPlayers_, optnumPlayers_[i], kOptNumPlayers[i]);
    }
    TwipRect names = kFraNames;
    names.height -= closedUp;
    canvas.Place(fraNames_, names);
    for (std::size_t i = 0; i < 2; ++i) {
        canvas.PlaceIn(fraNames_, lblName_[i], kLblName[i]);
        canvas.PlaceIn(fraNames_, txtName_[i], kNameBox[i]);
        // The combo boxes sit exactly where the text boxes are.
        canvas.PlaceIn(fraNames_, cboName_[i], kNameBox[i]);
    }
    canvas.Place(chkNoShow_, raised(kChkNoShow));
    canvas.Place(cmdOK_, raised(kCmdOK));
    canvas.Place(cmdCancel_, raised(kCmdCancel));
    // The window is fixed at the design's pixel size for this scale, so it cannot be resized.
    setFixedSize(canvas.DesignPixels(scale_));

    // Tab order: the option buttons, the name boxes, the check box, OK, Cancel.
    QWidget* previous = optnumPlayers_[2];
    for (std::size_t i = 0; i < 2; ++i) {
        setTabOrder(previous, NameBox(static_cast<int>(i)));
        previous = NameBox(static_cast<int>(i));
    }
    setTabOrder(previous, chkNoShow_);
    setTabOrder(chkNoShow_, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);
}

void PlayerNamesDialog::ConnectControls() {
    for (std::size_t i = 0; i < optnumPlayers_.size(); ++i) {
        // clicked fires for mouse and keyboard choices but not for Render's setChecked, so
        // rendering does not feed back into the model.
        connect(optnumPlayers_[i], &QRadioButton::clicked, this, [this, i] {
            model_.ClickOption(static_cast<int>(i));
            Render();
        });
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const int box = static_cast<int>(i);
        // textEdited, unlike textChanged, ignores Render's setText, which avoids a loop back into
        // the model.
        connect(txtName_[i], &QLineEdit::textEdited, this, [this, box](const QString& text) {
            model_.SetNameText(box, text.toStdString());
            Render();
        });
        // This handler does not re-render, and Render blocks the combo box's signals while it sets
        // the text.
        connect(cboName_[i], &QComboBox::editTextChanged, this,
                [this, box](const QString& text) { model_.SetNameText(box, text.toStdString()); });
        // An editable combo box keeps Enter to itself; in the dialog Enter is OK, as it is
        // in the text boxes. The box has taken the name it shows by then.
        connect(cboName_[i]->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            // Enter is ignored once the dialog is no longer visible.
            if (isVisible()) {
                cmdOK_->click();
            }
        });
    }
    // Render sets the check box with its signals blocked, so only the player's toggles reach the
    // model.
    connect(chkNoShow_, &QCheckBox::toggled, this,
            [this](bool ticked) { model_.SetAskEveryTime(ticked); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        // When the model refuses, the dialog stays open and shows the model's state, including any
        // focus request.
        if (model_.ClickOk()) {
            accept();
        } else {
            Render();
        }
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        // The model hears of Cancel before the dialog closes.
        model_.ClickCancel();
        reject();
    });
}

QWidget* PlayerNamesDialog::NameBox(int box) const {
    const auto i = static_cast<std::size_t>(box);
    return model_.RegisterMode() ? static_cast<QWidget*>(cboName_[i])
                                 : static_cast<QWidget*>(txtName_[i]);
}

void PlayerNamesDialog::Render() {
    const bool registerMode = model_.RegisterMode();
    for (std::size_t i = 0; i < 2; ++i) {
        const int box = static_cast<int>(i);
        // Box 0 is always shown and enabled; box 1 follows the model.
        const bool visible = box == 0 || model_.Player2Visible();
        const bool enabled = box == 0 || model_.Player2Enabled();
        const QString text = FromUtf8(model_.NameText(box));

        lblName_[i]->setText(FromUtf8(model_.NameCaption(box)));
        lblName_[i]->setVisible(visible);
        lblName_[i]->setEnabled(enabled);
        txtName_[i]->setVisible(visible && !registerMode);
        cboName_[i]->setVisible(visible && registerMode);
        // Only the box of the current mode is enabled or disabled; the hidden one keeps its
        // previous state.
        NameBox(box)->setEnabled(enabled);
        if (registerMode) {
            // The entry of the register that the box shows is its current one, so that
            // Enter, which makes a combo box take its current entry, keeps the name.
            QComboBox* combo = cboName_[i];
            // Blocked signals keep these programmatic changes from reaching SetNameText.
            const QSignalBlocker blocker(combo);
            // findText gives -1 for a name that is not in the register, which clears the current
            // entry before the edit text is set.
            const int shown = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (combo->currentIndex() != shown) {
                combo->setCurrentIndex(shown);
            }
            if (combo->currentText() != text) {
                combo->setEditText(text);
            }
        } else {
            SetTextIfChanged(txtName_[i], text);
        }
    }
    for (std::size_t i = 0; i < optnumPlayers_.size(); ++i) {
        optnumPlayers_[i]->setEnabled(model_.OptionEnabled(static_cast<int>(i)));
    }
    // SelectedOption is used as an index without a check, so the model must give 0 to 2.
    optnumPlayers_[static_cast<std::size_t>(model_.SelectedOption())]->setChecked(true);
    {
        const QSignalBlocker blocker(chkNoShow_);
        chkNoShow_->setChecked(model_.AskEveryTime());
    }
    // When the model asks for the focus, it goes to that name box.
    if (const std::optional<int> focus = model_.TakeFocusRequest()) {
        FocusNameBox(*focus);
        // An option button chosen with the arrow keys takes the focus itself once its click
        // event has run; the name box takes it back when that is done.
        QMetaObject::invokeMethod(
            this,
            [this, box = *focus] {
                // The focus moves back only if an option button holds it; if the player has moved
                // it elsewhere it stays there.
                if (qobject_cast<QRadioButton*>(focusWidget()) != nullptr) {
                    FocusNameBox(box);
                }
            },
            Qt::QueuedConnection);
    }
}

void PlayerNamesDialog::FocusNameBox(int box) {
    QWidget* target = NameBox(box);
    // A disabled box cannot take the focus, so the request is dropped.
    if (!target->isEnabled()) {
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        // The whole name is selected, so typing replaces it.
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->lineEdit()->selectAll();
    }
}

void PlayerNamesDialog::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button, which writes the names back; closing the window does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog is centred on every show, once its fixed size is known.
void PlayerNamesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen();
}

void RunPlayerNamesDialog(Framework& framework) {
    // The parent is whatever window is active, which may be none. The result of exec is not used,
    // because the outcome lives in the model.
    PlayerNamesDialog dialog(framework, QApplication::activeWindow());
    dialog.exec();
}

}  // namespace vantrell
