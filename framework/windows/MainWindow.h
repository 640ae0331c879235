#pragma once

#include <QMainWindow>

namespace vantrell {

class Framework;

// The main window of every game: caption, placement, and the framework's end when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Framework& framework, QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;
    Framework& framework_;

  private:
    bool ended_ = false;
};

// "Vantrell presents " + the name in capitals + "  (" + version + ")".
QString MainCaption(const std::string& gameName, const std::string& version);

}  // namespace vantrell
