/*
 * Carries out the program's services on Qt: modal message boxes, sounds, resources compiled into
 * the program, today's date, timed waits that keep events flowing, printing, the player-names
 * dialog and ending the program. ShowMessage turns the request's button set into an ordered list
 * of choices. That one list then chooses the box's buttons, its default and Escape buttons, and
 * the answer returned. Sound goes to the SoundLibrary made in the constructor, and printing and
 * the names dialog go to functions of their own.
 */
#include "QtServices.h"

#include <cstdlib>

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "DisplayText.h"
#include "PlayerNamesDialog.h"
#include "SoundLibrary.h"
#include "TableWidget.h"
#include "Text.h"
#include "TextPrinter.h"

namespace vantrell {

QtServices::QtServices() : sound_(std::make_unique<SoundLibrary>()) {}
QtServices::~QtServices() = default;

BoxAnswer QtServices::ShowMessage(const MessageRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(DisplayText(request.title));
    // Texts hold player names and file contents: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayText(request.text));
    switch (request.icon) {
        case BoxIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case BoxIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case BoxIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case BoxIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case BoxIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
    }
    // Each answer is paired with its Qt button so that the answer can be found again from the code
    // that exec returns.
    struct Choice {
        BoxAnswer answer;
        QMessageBox::StandardButton button;
    };
    std::vector<Choice> choices;
    switch (request.buttons) {
        case BoxButtons::Ok:
            choices = {{BoxAnswer::Ok, QMessageBox::Ok}};
            break;
        case BoxButtons::OkCancel:
            choices = {{BoxAnswer::Ok, QMessageBox::Ok}, {BoxAnswer::Cancel, QMessageBox::Cancel}};
            break;
        case BoxButtons::YesNo:
            choices = {{BoxAnswer::Yes, QMessageBox::Yes}, {BoxAnswer::No, QMessageBox::No}};
            break;
        case BoxButtons::YesNoCancel:
            choices = {{BoxAnswer::Yes, QMessageBox::Yes},
                       {BoxAnswer::No, QMessageBox::No},
                       {BoxAnswer::Cancel, QMessageBox::Cancel}};
            break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& choice : choices) {
        buttons |= choice.button;
    }
    box.setStandardButtons(buttons);
    // With no default in the request, the first choice is the default: Yes for YesNoCancel, OK for
    // OkCancel.
    const BoxAnswer wanted = request.defaultButton.value_or(choices.front().answer);
    for (const Choice& choice : choices) {
        if (choice.answer == wanted) {
            box.setDefaultButton(choice.button);
        }
    }
    // Closing the box with its title-bar button or Escape answers with the last choice
    // (No or Cancel), or OK for a box with one button.
    box.setEscapeButton(choices.back().button);
    // The tables are drawn as they stand before the modal loop starts.
    ShowTablesAsTheyAre();
    const int pressed = box.exec();
    // exec returns the StandardButton that was pressed, so the choice with the matching button
    // gives the answer.
    for (const Choice& choice : choices) {
        if (pressed == choice.button) {
            return choice.answer;
        }
    }
    // If no button matches, the answer is the last choice, the same one that Escape gives.
    return choices.back().answer;
}

void QtServices::PlaySound(const std::vector<std::uint8_t>& wavImage, bool wait) {
    sound_->Play(wavImage, wait);
}

std::optional<std::vector<std::uint8_t>> QtServices::LoadResource(const std::string& name,
                                                                  const std::string& type) {
    // Resources live under ":/<type>/<name>", both parts passed through UpperCase, so callers may
    // use any case.
    QFile file(QStringLiteral(":/%1/%2").arg(QString::fromStdString(UpperCase(type)),
                                             QString::fromStdString(UpperCase(name))));
    // A name with no resource gives nothing rather than an empty image.
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

Date QtServices::Today() {
    const QDate today = QDate::currentDate();
    return Date{today.year(), today.month(), today.day()};
}

void QtServices::WaitWithEvents(int milliseconds) {
    // Zero or a negative wait only handles the events already pending, once, and returns at once.
    if (milliseconds <= 0) {
        QApplication::processEvents();
        return;
    }
    // An event loop sleeps until the next event or the timer, instead of polling.
    QEventLoop loop;
    // The timer is tied to the loop, so its quit goes no further than this local loop.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtServices::PrintText(const std::vector<std::string>& lines, int pointSize) {
    PrintLines(lines, pointSize);
}

void QtServices::ShowPlayerNamesDialog(Framework& framework) {
    RunPlayerNamesDialog(framework);
}

void QtServices::EndProgram(int exitCode) {
    // Hidden, not closed: a close handler would end the framework, and so write the game
    // INI file, where the program must end without saving anything.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->hide();
    }
    // std::exit does not return, which the header's [[noreturn]] relies on.
    std::exit(exitCode);
}

}  // namespace vantrell
