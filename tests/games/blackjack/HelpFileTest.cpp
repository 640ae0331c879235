/*
 * Tests opening the game's help: when Blackjack.chm is in the given folder, HowToPlay asks the
 * dialogs to open it at Default.htm and shows no message. When the file is missing, a single
 * exclamation box names the file and its folder.
 */
#include <gtest/gtest.h>

#include "BlackjackFixture.h"
#include "BlackjackHelpFile.h"

namespace vantrell::blackjack {
namespace {

using HelpFileTest = BlackjackTest;

TEST_F(HelpFileTest, TheHelpFileOpensAtItsStartPage) {
    // Any content will do; the test looks only at the path and the page that were requested.
    WriteWholeFile(folder.File("Blackjack.chm"), "ITSF");
    HowToPlay(*framework, dialogs, folder.Path());
    EXPECT_EQ(dialogs.helpPath, folder.File("Blackjack.chm"));
    EXPECT_EQ(dialogs.helpPage, "Default.htm");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(HelpFileTest, AMissingHelpFileIsNamedWithItsFolder) {
    const std::size_t before = services.messages.size();
    HowToPlay(*framework, dialogs, folder.Path());
    EXPECT_TRUE(dialogs.helpPath.empty());
    ASSERT_EQ(services.messages.size(), before + 1);
    const MessageRequest& box = services.messages.back();
    EXPECT_EQ(box.title, "Blackjack");
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    // The folder path ends with a separator, which the message leaves out.
    const std::string folderText = folder.Path().substr(0, folder.Path().size() - 1);
    // Each line of the message ends in CR CR LF.
    EXPECT_EQ(box.text,
              "Sorry, but the help file cannot be found.\r\r\n"
              "The name of the help file is: Blackjack.chm\r\r\n"
              "And it should be located in the following folder: " +
                  folderText);
}

}  // namespace
}  // namespace vantrell::blackjack
