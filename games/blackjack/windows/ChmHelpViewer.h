#pragma once

#include <QDialog>
#include <QTextBrowser>
#include <memory>
#include <string>

#include "ChmArchive.h"

class QPushButton;
class QTreeWidget;

namespace vantrell::blackjack {

// The pages of a compiled help file in a text browser: pages, pictures and style sheets
// are read from the archive; links between its pages are followed inside it.
class ChmBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit ChmBrowser(const ChmArchive& archive, QWidget* parent = nullptr);

    // "chm:/Rules.htm" for the page "Rules.htm".
    static QUrl PageUrl(const std::string& page);
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    void Follow(const QUrl& link);

    const ChmArchive& archive_;
};

// The help window: the help file's table of contents beside its pages, with Back,
// Forward and Home buttons. It stays open beside the game.
class ChmHelpViewer : public QDialog {
    Q_OBJECT
  public:
    ChmHelpViewer(const std::string& path, const std::string& title, QWidget* parent = nullptr);

    // Shows a page of the file ("Default.htm", "Rules.htm#insurance").
    void ShowPage(const std::string& page);
    const std::string& Path() const { return path_; }
    ChmBrowser* Browser() const { return browser_; }
    QTreeWidget* Contents() const { return contents_; }

  private:
    void FillContents();
    // The width the contents need to show every title whole.
    int ContentsWidth() const;
    void MarkTopic(const QUrl& source);

    std::string path_;
    std::unique_ptr<ChmArchive> archive_;
    QTreeWidget* contents_ = nullptr;
    ChmBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* home_ = nullptr;
    std::string homePage_;
};

}  // namespace vantrell::blackjack
