#include <gtest/gtest.h>

#include <random>

#include "TopsuitHarness.h"

namespace vantrell::topsuit {
namespace {

// Random play through the window's handlers, right and wrong moves alike: after every
// step each dealt card lies exactly once on the piles or the discard pile and the table
// shows the state.
class TopsuitRandomPlay : public TopsuitTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    std::string AnyPicture(std::mt19937& engine) {
        return SlotPicture(static_cast<int>(engine() % (kSlots + 1)));
    }
    // Mostly the place of a pile's first card, where an empty pile takes a card.
    std::string Target(std::mt19937& engine) {
        return engine() % 4 == 0 ? AnyPicture(engine)
                                 : SlotPicture(static_cast<int>(engine() % kPiles)).Text();
    }
    // Mostly a top card that may be discarded, when there is one.
    std::string ToDiscard(std::mt19937& engine) {
        std::vector<int> legal;
        for (int pile = 0; pile < kPiles; ++pile) {
            if (!game->state.PileEmpty(pile) && game->state.LegalMove(pile)) {
                legal.push_back(game->state.TopSlot(pile));
            }
        }
        if (legal.empty() || engine() % 5 == 0) {
            return Lifted(engine);
        }
        return SlotPicture(legal[engine() % legal.size()]);
    }
    // Mostly a top card, sometimes any picture at all.
    std::string Lifted(std::mt19937& engine) {
        const int pile = static_cast<int>(engine() % kPiles);
        if (engine() % 8 == 0 || game->state.PileEmpty(pile)) {
            return AnyPicture(engine);
        }
        return SlotPicture(game->state.TopSlot(pile));
    }
};

TEST_P(TopsuitRandomPlay, KeepsEveryCardExactlyOnce) {
    std::mt19937 engine(GetParam());
    game->ShowInvalidMove = false;
    std::vector<std::string> pack;
    for (int number = 1; number <= kSlots; ++number) {
        pack.push_back(CardName(vantrell::Card::FromNumber(number).Code()));
    }
    std::shuffle(pack.begin(), pack.end(), engine);
    FixOrder(pack);
    int games = 0;
    for (int step = 0; step < 1500 && games < 3; ++step) {
        const unsigned roll = engine() % 100;
        if (game->GameEnded) {
            ++games;
            std::shuffle(pack.begin(), pack.end(), engine);
            FixOrder(pack);
            Click("cmdNewGame");
        } else if (roll < 8) {
            Click("imgBack");
        } else if (roll < 45) {
            Drop(ToDiscard(engine), "lblDropArea");
        } else if (roll < 70) {
            Drop(Lifted(engine), Target(engine));
        } else if (roll < 95) {
            services.messages.clear();
            Click("lblDropArea");
        } else {
            game->DoubleClick(Lifted(engine));
            EXPECT_TOPSUIT_INVARIANTS(*game, Dealt()) << "after a double-click";
        }
        if (HasFailure()) {
            FAIL() << "seed " << GetParam() << ", step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Topsuit, TopsuitRandomPlay, ::testing::Range(1u, 9u));

}  // namespace
}  // namespace vantrell::topsuit
