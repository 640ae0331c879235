/*
 * Shows a compiled help file in a dialog. A ChmBrowser loads pages, pictures and style sheets from
 * the archive under the "chm" scheme. The viewer owns the archive and fills a tree from its first
 * .hhc sitemap. The browser's history enables Back and Forward, and each page change selects its
 * tree entry. The first page passed to ShowPage becomes the Home page.
 */
#include "ChmHelpViewer.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "TwipCanvas.h"

namespace vantrell::blackjack {

namespace {

constexpr const char* kScheme = "chm";
// The window's design size in pixels at scale 1, and the text's size in points.
constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 440;
constexpr double kTextPoints = 9.0;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The archive's name of the page a URL shows, without its anchor.
std::string PageOf(const QUrl& url) {
    // path() leaves out the fragment, so "chm:/Rules.htm#insurance" gives "/Rules.htm", a name
    // Read accepts.
    return url.path().toStdString();
}

const char* kMissingPage = "<html><body><p>This page is not in the help file.</p></body></html>";

}  // namespace

ChmBrowser::ChmBrowser(const ChmArchive& archive, QWidget* parent)
    : QTextBrowser(parent), archive_(archive) {
    // QTextBrowser does not open links itself here; Follow filters every clicked link first.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &ChmBrowser::Follow);
}

QUrl ChmBrowser::PageUrl(const std::string& page) {
    QUrl url(FromUtf8(page));
    url.setScheme(kScheme);
    // A page without a leading slash gets one, so "Rules.htm" becomes "chm:/Rules.htm". A fragment
    // such as "#insurance" stays on the URL.
    if (!url.path().startsWith('/')) {
        url.setPath('/' + url.path());
    }
    return url;
}

QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    // A relative name, such as a picture in a page, resolves against the shown page and so
    // inherits the chm scheme. A name with any other scheme loads nothing.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kScheme) {
        return {};
    }
    if (const std::optional<std::string> bytes = archive_.Read(PageOf(url))) {
        return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    }
    // A missing HTML page shows a short notice instead. A missing picture or style sheet loads as
    // nothing.
    return type == QTextDocument::HtmlResource ? QVariant(QString::fromLatin1(kMissingPage))
                                               : QVariant();
}

void ChmBrowser::Follow(const QUrl& link) {
    // A link is resolved against the current page. One that leads outside the archive, such as an
    // http link, is ignored.
    const QUrl target = source().resolved(link);
    if (target.scheme() == kScheme) {
        setSource(target);
    }
}

ChmHelpViewer::ChmHelpViewer(const std::string& path, const std::string& title, QWidget* parent)
    : QDialog(parent), path_(path), archive_(std::make_unique<ChmArchive>(path)) {
    setObjectName("HelpViewer");
    setWindowTitle(FromUtf8(title));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    const double scale = WindowScale(parent);
    // The buttons use an 8.25-point dialog font and the pages use 9-point Arial, both scaled by
    // the parent window's scale.
    setFont(ScaledFont(FontSpec{"MS Sans Serif", 8.25}, scale));

    back_ = new QPushButton("< &Back");
    back_->setObjectName("cmdBack");
    forward_ = new QPushButton("&Forward >");
    forward_->setObjectName("cmdForward");
    home_ = new QPushButton("&Home");
    home_->setObjectName("cmdHome");
    auto* close = new QPushButton("&Close");
    close->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {back_, forward_, home_}) {
        buttons->addWidget(button);
        // With auto-default off, a focused navigation button does not become the dialog's default
        // button for Enter.
        button->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(close);

    contents_ = new QTreeWidget;
    contents_->setObjectName("tvwContents");
    contents_->setHeaderHidden(true);
    browser_ = new ChmBrowser(*archive_);
    browser_->setObjectName("txtPage");
    browser_->setFont(ScaledFont(FontSpec{"Arial", kTextPoints}, scale));
    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    // Home shows the first page ShowPage was given.
    connect(home_, &QPushButton::clicked, this, [this] { ShowPage(homePage_); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Back and Forward follow the browser's history. Both are disabled just below because no page
    // has been shown yet.
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    // Every page change, whether from a link, the history or the tree, selects the matching entry.
    connect(browser_, &QTextBrowser::sourceChanged, this, &ChmHelpViewer::MarkTopic);
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ShowPage(item->data(0, Qt::UserRole).toString().toStdString());
    });
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // The contents are filled before sizing because ContentsWidth measures the tree's titles.
    FillContents();
    const QSize size(static_cast<int>(kDesignWidth * scale),
                     static_cast<int>(kDesignHeight * scale));
    resize(size);
    // The dialog is centred on its parent's screen, or on its own screen when it has no parent.
    const QScreen* shown = parent != nullptr ? parent->screen() : screen();
    if (shown != nullptr) {
        move(shown->availableGeometry().center() - rect().center());
    }
    // The contents take a quarter of the width, and at least what their titles need (up
    // to a third).
    contents_->setMinimumWidth(std::min(ContentsWidth(), size.width() / 3));
    // At scale 1 the width is 600, a quarter is 150 and a third is 200. Titles needing 180 give a
    // minimum and share of 180. Titles needing 250 are capped at 200.
    const int contentsWidth = std::max(size.width() / 4, contents_->minimumWidth());
    splitter->setSizes({contentsWidth, size.width() - contentsWidth});
}

void ChmHelpViewer::ShowPage(const std::string& page) {
    // The first page shown becomes Home, even when the archive cannot be read.
    if (homePage_.empty()) {
        homePage_ = page;
    }
    if (!archive_->IsOpen()) {
        // An unreadable file shows a message instead of the page, with its path HTML-escaped.
        browser_->setHtml("<p>The help file " + FromUtf8(path_).toHtmlEscaped() +
                          " cannot be read.</p>");
        return;
    }
    browser_->setSource(ChmBrowser::PageUrl(page));
}

void ChmHelpViewer::FillContents() {
    std::string sitemap;
    for (const std::string& name : archive_->Files()) {
        // The first archive file ending in ".hhc" is taken as the sitemap. With none, or with an
        // unreadable one, the sitemap is empty and the tree stays empty.
        if (name.size() > 4 && QString::fromStdString(name).endsWith(".hhc", Qt::CaseInsensitive)) {
            sitemap = archive_->Read(name).value_or("");
            break;
        }
    }
    std::vector<QTreeWidgetItem*> parents;
    for (const HelpTopic& topic : ReadTableOfContents(sitemap)) {
        // parents holds the chain of items from the top level down to the last item added. Cutting
        // the chain to the topic's depth puts the new item under its ancestor one level up. For
        // depths 0, 1, 1, 0, the two middle items go under the first and the last is top-level. A
        // jump from 0 to 3 only nests one level.
        parents.resize(std::min(static_cast<std::size_t>(topic.depth), parents.size()));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, FromUtf8(topic.name));
        item->setData(0, Qt::UserRole, FromUtf8(topic.page));
        parents.push_back(item);
    }
    contents_->expandAll();
}

int ChmHelpViewer::ContentsWidth() const {
    const QFontMetrics metrics(contents_->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
        // A title needs its text width plus one indentation for itself and one for each ancestor.
        int depth = 1;
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent != nullptr;
             parent = parent->parent()) {
            ++depth;
        }
        widest = std::max(
            widest, metrics.horizontalAdvance((*it)->text(0)) + depth * contents_->indentation());
    }
    // The width adds the frame on both sides and three average characters of slack.
    return widest + 2 * contents_->frameWidth() + 3 * metrics.averageCharWidth();
}

void ChmHelpViewer::MarkTopic(const QUrl& source) {
    // The leading slash is dropped so "/Rules.htm" compares with the stored "Rules.htm". A stored
    // page with an anchor never matches, because the path carries no fragment.
    const QString page = source.path().mid(1);
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString().compare(page, Qt::CaseInsensitive) == 0) {
            // Blocking the tree's signals keeps this selection from being reported as a change of
            // the current item.
            const QSignalBlocker blocker(contents_);
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

}  // namespace vantrell::blackjack
