// The yardstick of the start-up measurement: a Qt main window with nothing in it, titled
// as the games' windows are so that xwindow_tool finds it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantrell presents a bare window"));
    window.resize(632, 454);
    window.show();
    return app.exec();
}
