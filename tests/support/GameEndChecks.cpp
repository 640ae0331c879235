/*
 * Shared gtest checks for the end of a won first game. They read the shell's table labels and the
 * fake's recorded sounds and messages, so they must run after the game-over flow has played out on
 * the same FakeServices.
 */
#include "GameEndChecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrell {

void ExpectFirstGameWonShown(const GameShell& game, const FakeServices& services) {
    EXPECT_TRUE(game.table["lblYouWin"].visible);
    EXPECT_EQ(game.table["lblStatus"].text, "Game Over");
    EXPECT_TRUE(game.table["lblYourScore"].visible);
    EXPECT_TRUE(game.table["lblPlScore"].visible);
    EXPECT_EQ(game.table["lblPlScore"].text, "0");
    // No control may still be draggable once the game is over.
    EXPECT_TRUE(std::none_of(game.table.Controls().begin(), game.table.Controls().end(),
                             [](const Control& control) { return control.draggable; }));
    const std::vector<std::string> sounds = services.SoundNames();
    // GAMEOVER may sit anywhere in the played sequence, but WINNER must be the last sound.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "GAMEOVER"), sounds.end());
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "WINNER");
    // ASSERT stops the checks when the box count is wrong, so the indexing below never reads past
    // the end.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, game.profile.GameName);
    EXPECT_TRUE(services.messages[0].text.starts_with(
        "YOU WIN!!    YOU WIN!!    YOU WIN!!    YOU WIN!    HALLELUJAH!!!"))
        << services.messages[0].text;
    EXPECT_NE(services.messages[0].text.find("Your have won 1 times in 1 games"),
              std::string::npos);
}

}  // namespace vantrell
