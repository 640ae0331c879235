/*
 * Builds fixed first deals for the Vexmoor tests and checks, after every action, that the game's
 * piles, score and table pictures agree. A Layout names only the cards a test cares about.
 * DealingOrder fills the other places from FillerCards and slots the four aces in, and VexmoorTest
 * hands that order to the deck before it clicks the stock. Each VexmoorTest action (ClickStock,
 * Drop, DoubleClick) calls the game's handler and then InvariantProblems, which checks the pack,
 * the foundations, the score and the pictures. PlayToEnd drives those same actions until the game
 * ends.
 */
#include "VexmoorHarness.h"

#include <algorithm>
#include <optional>
#include <set>

#include "EntryRoutine.h"
#include "GameFixtures.h"
#include "VexmoorTable.h"

namespace vantrell::vexmoor {
namespace {

// The unnamed cards, odd ranks first: the tops are filled from the front, the cards below
// them from the back.
std::vector<std::string> FillerCards(const std::set<std::string>& named) {
    std::vector<std::string> cards;
    // Odd pips come first (odd = 1), then even ones. Within each, pips run from the King down to
    // just above the Ace, since the aces are dealt apart, and suits run in order. The front of the
    // list thus holds high odd ranks and the back holds the lowest even ones.
    for (int odd = 1; odd >= 0; --odd) {
        for (int pip = kKing; pip > kAce; --pip) {
            for (int suit = kSpade; suit <= kClub; ++suit) {
                const std::string name = vantrell::Card{suit, pip}.ShortName();
                // A card named in the layout is left out, so no card is dealt twice.
                if (pip % 2 == odd && named.count(name) == 0) {
                    cards.push_back(name);
                }
            }
        }
    }
    return cards;
}

void CheckPack(const VexmoorState& s, std::vector<std::string>& problems) {
    // Collects each card that lies within its pile's count; a card stored below the counted ones
    // means the count and the stored cards disagree.
    std::vector<CardCode> cards;
    for (int pile = 1; pile <= kPileCount; ++pile) {
        const int count = s.CardsIn(pile);
        for (int depth = 1; depth <= kPileDepth; ++depth) {
            const CardCode card = s.At(pile, depth);
            if (depth <= count) {
                cards.push_back(card);
            } else if (card != kNoCard) {
                problems.push_back("pile " + std::to_string(pile) + " has a gap above depth " +
                                   std::to_string(depth));
            }
        }
    }
    // Sorting both lists lets one comparison catch a missing, extra or doubled card: the table
    // must hold each of the kPackCards cards exactly once, foundations included.
    std::sort(cards.begin(), cards.end());
    std::vector<CardCode> pack;
    for (int number = 1; number <= kPackCards; ++number) {
        pack.push_back(vantrell::Card::FromNumber(number).Code());
    }
    std::sort(pack.begin(), pack.end());
    if (cards != pack) {
        problems.push_back("the cards on the table are not the pack");
    }
}

void CheckFoundations(const VexmoorState& s, std::vector<std::string>& problems) {
    for (int pile = 1; pile <= kFoundationCount; ++pile) {
        const int count = s.CardsIn(pile);
        for (int depth = 1; depth <= count; ++depth) {
            // A foundation builds up from its ace with the highest card on top, so depth d of a
            // pile holding count cards must be rank count - d + 1, with the pile number as the
            // hundreds. For example, foundation 2 with 3 cards wants 203 at depth 1 and 201 at
            // depth 3.
            const CardCode wanted = static_cast<CardCode>(pile * 100 + count - depth + 1);
            if (s.At(pile, depth) != wanted) {
                problems.push_back("foundation " + std::to_string(pile) + " holds " +
                                   CardName(s.At(pile, depth)) + " where " + CardName(wanted) +
                                   " belongs");
            }
        }
    }
}

void CheckPictures(const VexmoorGame& game, std::vector<std::string>& problems) {
    const VexmoorState& s = game.state;
    for (int pile = 1; pile <= kPileCount; ++pile) {
        const Control& picture = game.table[PilePicture(pile)];
        const CardCode top = s.Top(pile);
        // A full foundation shows the same picture as imgBack. Every other pile shows its top
        // card's face, which for an empty pile is the face of kNoCard.
        const Picture shown = IsFoundation(pile) && s.FoundationFull(pile)
                                  ? game.table["imgBack"].picture
                                  : vantrell::Card::FromCode(top).Face();
        const std::string name = picture.Ref().Text();
        if (picture.picture != shown) {
            problems.push_back(name + " does not show the top of pile " + std::to_string(pile));
        }
        // A pile with a card has no border, and an empty pile keeps its frame.
        if ((picture.border == Border::None) != (top != kNoCard)) {
            problems.push_back(name + " has the wrong border");
        }
        // Only a tableau pile with a card can be lifted, and none can be lifted once the game has
        // ended.
        if (picture.draggable != (IsTableau(pile) && top != kNoCard && !game.GameEnded)) {
            problems.push_back(name + (picture.draggable ? " can" : " cannot") + " be lifted");
        }
        // The picture under a tableau pile shows its second card, or kNoCard's face when the pile
        // has fewer than two cards.
        if (IsTableau(pile) && game.table[UnderPicture(pile)].picture !=
                                   vantrell::Card::FromCode(s.At(pile, 2)).Face()) {
            problems.push_back("the picture under pile " + std::to_string(pile) +
                               " does not show its second card");
        }
        // Every pile picture, even an empty or finished one, stays visible and takes drops, so a
        // drop on it always reaches the game, which then judges it.
        if (!picture.dropTarget || !picture.visible) {
            problems.push_back(name + " does not take drops");
        }
    }
    // Before the first deal only the pack pictures (imgBack and imgDeck) show; once a deal is in
    // progress only imgDone shows.
    if (game.table["imgDone"].visible != game.GameInProgress ||
        game.table["imgBack"].visible == game.GameInProgress ||
        game.table["imgDeck"].visible == game.GameInProgress) {
        problems.push_back("the stock pictures do not match the deal");
    }
}

}  // namespace

Layout& Layout::Pile(int pile, std::array<std::string, kCardsPerPile> cards) {
    // Piles is indexed from the first tableau pile, so Pile(5, ...) fills Piles[0]. Returning
    // *this lets a test chain one call per pile.
    Piles[pile - kFirstTableauPile] = cards;
    return *this;
}

std::vector<std::string> DealingOrder(const Layout& layout) {
    std::set<std::string> named;
    for (const auto& pile : layout.Piles) {
        named.insert(pile.begin(), pile.end());
    }
    std::vector<std::string> filler = FillerCards(named);
    // Pile tops draw filler from the front, where the odd ranks are; deeper places draw from the
    // back.
    auto front = filler.begin();
    auto back = filler.end();
    std::vector<std::string> order;
    const char* aces[] = {"AS", "AH", "AD", "AC"};
    // k walks the tableau places pile by pile, from each top down. With 4 cards a pile, k = 13
    // first pushes AH and then Piles[3][1], the second card of pile 8.
    for (int k = 0; k < kDealCardCount; ++k) {
        // The aces come up among the others: the first card, and after every 13 cards.
        if (k % 13 == 0) {
            order.push_back(aces[k / 13]);
        }
        const std::string& card = layout.Piles[k / kCardsPerPile][k % kCardsPerPile];
        // An empty name marks a place the test leaves to filler.
        if (!card.empty()) {
            order.push_back(card);
        } else if (k % kCardsPerPile == 0) {
            order.push_back(*front++);
        } else {
            order.push_back(*--back);
        }
    }
    return order;
}

std::vector<std::string> InvariantProblems(const VexmoorGame& game) {
    std::vector<std::string> problems;
    const VexmoorState& s = game.state;
    const int score = game.profile.Current().Score;
    // Before the first deal the state must still be the default one, and the score must read the
    // full kPackCards.
    if (!game.GameInProgress) {
        if (s != VexmoorState{} || score != kPackCards) {
            problems.push_back("cards or a score before the first deal");
        }
    } else {
        CheckPack(s, problems);
        CheckFoundations(s, problems);
        // The score counts the cards still on the tableau: 48 after a deal of twelve four-card
        // piles, and one less for each card sent to a foundation.
        if (score != s.TableauCards()) {
            problems.push_back("score " + std::to_string(score) + " with " +
                               std::to_string(s.TableauCards()) + " cards on the tableau");
        }
    }
    // The pictures and the score label are checked whether or not a deal has been made.
    CheckPictures(game, problems);
    if (game.table["lblScoreSoFar"].text != std::to_string(score)) {
        problems.push_back("score display " + game.table["lblScoreSoFar"].text);
    }
    return problems;
}

VexmoorTest::VexmoorTest() {
    // The folder and services members are built before this body runs, so the framework can be
    // given them.
    framework = std::make_unique<Framework>(services, folder.Path());
    // A nonzero status from PrepareGame fails the test, but construction goes on, because a
    // constructor cannot use ASSERT.
    const int status = PrepareGame(*framework, GameConstantsFor("Vexmoor"));
    EXPECT_EQ(status, 0);
    game = std::make_unique<VexmoorGame>(*framework);
    game->Load();
    EXPECT_VEXMOOR_INVARIANTS(*game);
    // The tests hear the game's sounds, not the welcome.
    services.sounds.clear();
}

void VexmoorTest::StartWith(const Layout& layout) {
    // The deck must take the fixed order before the click deals; ASSERT stops the test if FixCards
    // refuses it.
    ASSERT_TRUE(game->Deck->FixCards(kPackCards, DealingOrder(layout)));
    ClickStock();
}

void VexmoorTest::ClickStock() {
    // Before the first deal imgBack is the visible stock and afterwards imgDone is, so this clicks
    // whichever one a player could see.
    const std::string stock = game->table["imgDone"].visible ? "imgDone" : "imgBack";
    game->Click(stock);
    EXPECT_VEXMOOR_INVARIANTS(*game) << "after a click on " << stock;
}

void VexmoorTest::Drop(const std::string& source, const std::string& target) {
    game->Drop(source, target);
    EXPECT_VEXMOOR_INVARIANTS(*game) << "after a drop of " << source << " on " << target;
}

void VexmoorTest::DoubleClick(const std::string& control) {
    game->DoubleClick(control);
    EXPECT_VEXMOOR_INVARIANTS(*game) << "after a double-click on " << control;
}

std::vector<std::string> VexmoorTest::PileCards(int pile) const {
    std::vector<std::string> cards;
    // Depth 1 is the top, so the list runs from the top card down.
    for (int depth = 1; depth <= game->state.CardsIn(pile); ++depth) {
        cards.push_back(CardName(game->state.At(pile, depth)));
    }
    return cards;
}

int VexmoorTest::PlayToEnd() {
    int redeals = 0;
    // The 500-turn cap ends a game that never finishes, and the final EXPECT then reports it.
    for (int turn = 0; turn < 500 && !game->GameEnded; ++turn) {
        // Moves are chosen from this snapshot, and comparing against it afterwards shows that the
        // chosen move changed the state.
        const VexmoorState before = game->state;
        bool moved = false;
        for (int source = kFirstTableauPile; source <= kPileCount && !moved; ++source) {
            for (int foundation = 1; foundation <= kFoundationCount && !moved; ++foundation) {
                if (before.LegalMove(source, foundation)) {
                    // The double-click sends the top card to whichever foundation takes it; the
                    // foundation found here only proves that such a move exists.
                    DoubleClick(PilePicture(source));
                    moved = true;
                }
            }
        }
        for (int source = kFirstTableauPile; source <= kPileCount && !moved; ++source) {
            for (int target = kFirstTableauPile; target <= kPileCount && !moved; ++target) {
                if (before.LegalMove(source, target)) {
                    Drop(PilePicture(source), PilePicture(target));
                    moved = true;
                }
            }
        }
        // When no move is left, a click on the stock counts as a redeal.
        if (!moved) {
            ClickStock();
            ++redeals;
        } else {
            EXPECT_NE(game->state, before) << "a legal move changed nothing";
        }
    }
    EXPECT_TRUE(game->GameEnded);
    return redeals;
}

}  // namespace vantrell::vexmoor
