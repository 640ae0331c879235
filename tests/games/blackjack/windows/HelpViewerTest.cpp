/*
 * Checks the help path against the help file the build produces. ChmArchive reads named pages out
 * of it, and ReadTableOfContents turns sitemap markup into ordered topics with a depth.
 * ChmHelpViewer shows a page, follows links, keeps its contents tree on the open page and drives
 * Back and Home. The last test goes through HowToPlay and QtBlackjackDialogs, which create the
 * viewer on the first call and bring the same window back on the second. A missing or unreadable
 * file is expected to leave the archive unopened or the viewer showing a message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include "BlackjackHelpFile.h"
#include "ChmArchive.h"
#include "ChmHelpViewer.h"
#include "FakeServices.h"
#include "Files.h"
#include "Framework.h"
#include "QtBlackjackDialogs.h"
#include "TempFolder.h"

namespace vantrell::blackjack {
namespace {

// The help file the build compiles into the programs' folder, beside the test programs.
std::string BuiltHelpFile() {
    return ExecutableDir() + kHelpFileName;
}

// The colour of the first text block's text, as its style sheet made it.
QColor FirstHeadingColour(const QTextBrowser& browser) {
    // Walks the blocks in document order and stops at the first level-one heading; that block's
    // character format carries the colour the style sheet gave it.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            return block.charFormat().foreground().color();
        }
    }
    // With no level-one heading the result is an invalid QColor, so the colour check fails instead
    // of reading a missing block.
    return {};
}

TEST(ChmArchive, ReadsThePagesOfTheBuiltHelpFile) {
    ChmArchive archive(BuiltHelpFile());
    // Streaming the path makes a missing build output show up here with the path that was tried.
    ASSERT_TRUE(archive.IsOpen()) << BuiltHelpFile();
    // The names mix a leading slash, none, and upper-case letters, so Read is expected to find a
    // page however its name is written.
    for (const char* page : {"/Default.htm", "Rules.htm", "/controls.HTM", "/Casino.htm",
                             "/Statistics.htm", "/help.css"}) {
        const std::optional<std::string> bytes = archive.Read(page);
        ASSERT_TRUE(bytes.has_value()) << page;
        EXPECT_FALSE(bytes->empty()) << page;
    }
    // An absent page gives an empty optional, and a path that does not exist leaves the archive
    // unopened.
    EXPECT_FALSE(archive.Read("/Missing.htm").has_value());
    EXPECT_FALSE(ChmArchive("/nonexistent/Blackjack.chm").IsOpen());
}

TEST(ChmArchive, TheTableOfContentsKeepsItsOrderAndDepth) {
    // Tags and attribute names appear in both cases; the inner UL puts Deep one level down, and
    // its close brings Next back to depth 0. The anchor after # stays part of the page.
    const std::vector<HelpTopic> topics = ReadTableOfContents(
        "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Home\">"
        "<param name=\"Local\" value=\"Default.htm\"></OBJECT>"
        "<UL><li><object type=\"text/sitemap\"><PARAM NAME=\"Name\" VALUE=\"Deep\">"
        "<param name=\"Local\" value=\"Deep.htm#a\"></object></UL>"
        "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Next\">"
        "<param name=\"Local\" value=\"Next.htm\"></OBJECT></UL>");
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].name, "Home");
    EXPECT_EQ(topics[0].page, "Default.htm");
    EXPECT_EQ(topics[0].depth, 0);
    EXPECT_EQ(topics[1].name, "Deep");
    EXPECT_EQ(topics[1].page, "Deep.htm#a");
    EXPECT_EQ(topics[1].depth, 1);
    EXPECT_EQ(topics[2].depth, 0);
    // Text holding no sitemap objects yields no topics.
    EXPECT_TRUE(ReadTableOfContents("not a sitemap").empty());
}

TEST(HelpViewer, OpensTheHelpFileAtItsPageAndFollowsItsLinks) {
    ChmHelpViewer viewer(BuiltHelpFile(), "Blackjack Help");
    viewer.ShowPage("Default.htm");
    viewer.show();
    ChmBrowser& browser = *viewer.Browser();
    // ShowPage took a bare name, but the browser's source path starts with a slash.
    EXPECT_EQ(browser.source().path(), "/Default.htm");
    EXPECT_EQ(browser.documentTitle(), "Vantrell Casino Blackjack");
    EXPECT_TRUE(browser.toPlainText().contains("Bet & Deal"));
    // The style sheet was read from the file: headings are green.
    EXPECT_EQ(FirstHeadingColour(browser), QColor(0x00, 0x60, 0x00));
    // The contents tree lists five top-level topics, with the open page's topic selected.
    EXPECT_EQ(viewer.Contents()->topLevelItemCount(), 5);
    EXPECT_EQ(viewer.Contents()->currentItem()->text(0), "Vantrell Casino Blackjack");

    // Emitting anchorClicked acts as a click on a relative link: the viewer loads the page,
    // selects its topic and enables Back.
    emit browser.anchorClicked(QUrl("Rules.htm"));
    EXPECT_EQ(browser.source().path(), "/Rules.htm");
    EXPECT_EQ(browser.documentTitle(), "How to play");
    EXPECT_EQ(viewer.Contents()->currentItem()->text(0), "How to play");
    EXPECT_TRUE(viewer.findChild<QPushButton*>("cmdBack")->isEnabled());
    viewer.findChild<QPushButton*>("cmdBack")->click();
    EXPECT_EQ(browser.source().path(), "/Default.htm");

    // Setting the current item before emitting itemClicked matches what a real click does; the
    // fourth top-level topic is the casino rules page.
    viewer.Contents()->setCurrentItem(viewer.Contents()->topLevelItem(3));
    emit viewer.Contents()->itemClicked(viewer.Contents()->topLevelItem(3), 0);
    EXPECT_EQ(browser.documentTitle(), "Casino rules");
    viewer.findChild<QPushButton*>("cmdHome")->click();
    EXPECT_EQ(browser.source().path(), "/Default.htm");

    // A page missing from the archive shows a message in the browser in place of the page.
    viewer.ShowPage("Missing.htm");
    EXPECT_TRUE(browser.toPlainText().contains("This page is not in the help file."));
}

TEST(HelpViewer, AFileThatIsNoHelpFileIsSaidToBeUnreadable) {
    // Unlike the nonexistent path above, this file exists but holds plain text; the viewer still
    // opens and shows a cannot-be-read message.
    TempFolder folder;
    WriteWholeFile(folder.File("Blackjack.chm"), "not a help file");
    ChmHelpViewer viewer(folder.File("Blackjack.chm"), "Blackjack Help");
    viewer.ShowPage("Default.htm");
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains("cannot be read"));
}

TEST(HelpViewer, HowToPlayOpensTheProgramsHelpFileAtDefault) {
    FakeServices services;
    TempFolder folder;
    Framework framework(services, folder.Path());
    framework.profile.GameName = "Blackjack";
    // The title given here is the one the help window is expected to carry.
    QtBlackjackDialogs dialogs(nullptr, "Blackjack Help");
    HowToPlay(framework, dialogs, ExecutableDir());
    ASSERT_NE(dialogs.HelpViewer(), nullptr);
    EXPECT_TRUE(dialogs.HelpViewer()->isVisible());
    EXPECT_EQ(dialogs.HelpViewer()->windowTitle(), "Blackjack Help");
    EXPECT_EQ(dialogs.HelpViewer()->Browser()->source().path(), "/Default.htm");
    // Finding the file raises no message through the services.
    EXPECT_TRUE(services.messages.empty());

    // Asked again, the same window comes forward.
    ChmHelpViewer* first = dialogs.HelpViewer();
    HowToPlay(framework, dialogs, ExecutableDir());
    EXPECT_EQ(dialogs.HelpViewer(), first);
}

}  // namespace
}  // namespace vantrell::blackjack
