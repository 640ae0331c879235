/*
 * A plain main window with the game's caption on a green background, sized from a 9480 by 6510
 * design and centred on the primary screen. Closing it ends the framework once.
 */
#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include "Framework.h"
#include "Text.h"

namespace vantrell {

QString MainCaption(const std::string& gameName, const std::string& version) {
    return QString::fromStdString("Vantrell presents " + UpperCase(gameName) + "  (" + version +
                                  ")");
}

MainWindow::MainWindow(Framework& framework, QWidget* parent)
    : QMainWindow(parent), framework_(framework) {
    setWindowTitle(MainCaption(framework.profile.GameName, framework.profile.Version));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
    setPalette(palette);
    setAutoFillBackground(true);
    // 9480 / 15 and 6510 / 15 give 632 by 434 pixels.
    resize(9480 / 15, 6510 / 15);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // ended_ keeps a second close event from calling EndFramework again.
    if (!ended_) {
        ended_ = true;
        framework_.EndFramework(true);
    }
    event->accept();
}

}  // namespace vantrell
