/*
 * Supports the Topsuit tests. It builds a fixed dealing order from a DealSpec, follows each click
 * and drop with a check of the game's invariants, and offers a simple automatic player.
 * InvariantProblems runs three checks in turn and collects every message rather than stopping at
 * the first. The first checks that each dealt card lies on the table once and the deck holds the
 * rest. The second checks that the state's counters and pile tops agree, and the third that every
 * table picture matches the state. The fixture's order field, set by FixOrder, is what Dealt reads
 * back, so the checks compare against the cards actually dealt.
 */
#include "TopsuitHarness.h"

#include <algorithm>
#include <optional>
#include <set>

#include "CardDeck.h"
#include "EntryRoutine.h"
#include "GameFixtures.h"

namespace vantrell::topsuit {
namespace {

// Formats a mismatch as "what: got (wanted n)".
std::string Problem(const std::string& what, long long got, long long wanted) {
    return what + ": " + std::to_string(got) + " (wanted " + std::to_string(wanted) + ")";
}

// The cards dealt so far lie each exactly once on the piles or the discard pile, and the
// deck holds the rest.
void CheckCards(const TopsuitGame& game, const std::vector<std::string>& dealt,
                std::vector<std::string>& problems) {
    const TopsuitState& s = game.state;
    std::vector<std::string> held;
    for (int pile = 0; pile < kPiles; ++pile) {
        // Pile p uses slots p, p + kPiles, p + 2·kPiles and so on, up to but not including
        // NextSlot[p].
        for (int slot = pile; slot < s.NextSlot[pile]; slot += kPiles) {
            held.push_back(CardName(s.SlotCard[slot]));
        }
    }
    // Discards are numbered from 1, so DiscardCard[0] is never read here.
    for (int n = 1; n <= s.Discards; ++n) {
        held.push_back(CardName(s.DiscardCard[n]));
    }
    // Each deal puts one card on every pile, so the number of cards dealt is kPiles times the
    // number of deals made.
    const int dealtCount = kPiles * (kDeals - s.DealsLeft);
    if (static_cast<int>(held.size()) != dealtCount) {
        problems.push_back(
            Problem("cards on the table", static_cast<long long>(held.size()), dealtCount));
    }
    // This check is skipped when the game has no deck.
    if (game.Deck && game.Deck->CardsLeft() != kSlots - dealtCount) {
        problems.push_back(
            Problem("cards in the deck", game.Deck->CardsLeft(), kSlots - dealtCount));
    }
    // Sorting puts duplicates side by side and lets the held cards be compared with the dealt ones
    // as a multiset. An empty name counts as a place that holds no card.
    std::sort(held.begin(), held.end());
    if (std::adjacent_find(held.begin(), held.end()) != held.end() ||
        std::count(held.begin(), held.end(), "") > 0) {
        problems.push_back("a card lies twice, or a place holds no card");
    }
    if (!dealt.empty()) {
        // Only the first dealtCount cards of the fixed order have come out so far. The min keeps a
        // short order from being read past its end.
        std::vector<std::string> wanted(
            dealt.begin(), dealt.begin() + std::min<std::size_t>(dealt.size(), dealtCount));
        std::sort(wanted.begin(), wanted.end());
        if (held != wanted) {
            problems.push_back("the cards on the table are not the cards dealt");
        }
    }
}

void CheckState(const TopsuitGame& game, std::vector<std::string>& problems) {
    const TopsuitState& s = game.state;
    for (int pile = 0; pile < kPiles; ++pile) {
        const int next = s.NextSlot[pile];
        // NextSlot must stay in its pile's column (next % kPiles == pile) and lie between the
        // pile's first slot and kSlots + pile. The reported wanted value is just the pile number.
        if (next % kPiles != pile || next < pile || next > kSlots + pile) {
            problems.push_back(Problem("next slot of pile " + std::to_string(pile), next, pile));
            continue;
        }
        // Every slot from next upward must be cleared, so a card taken off a pile must also be
        // removed from SlotCard.
        for (int slot = next; slot < kSlots; slot += kPiles) {
            if (s.SlotCard[slot] != kNoCard) {
                problems.push_back("slot " + std::to_string(slot) + " above the top holds a card");
            }
        }
        // An empty pile must record the no-card value's suit and pip as its top.
        const CardCode top = s.PileEmpty(pile) ? kNoCard : s.SlotCard[s.TopSlot(pile)];
        if (s.TopSuit[pile] != SuitOf(top) || s.TopPip[pile] != PipOf(top)) {
            problems.push_back("pile " + std::to_string(pile) + " top is not its last card");
        }
    }
    // The score is kSlots minus the discards, so it drops by one for each card discarded.
    if (game.profile.Current().Score != kSlots - s.Discards) {
        problems.push_back(Problem("score", game.profile.Current().Score, kSlots - s.Discards));
    }
    // DealMark numbers the first discard of the current deal. It equals Discards + 1 when nothing
    // has been discarded since the deal.
    if (s.DealMark < 1 || s.DealMark > s.Discards + 1) {
        problems.push_back(Problem("deal mark", s.DealMark, s.Discards + 1));
    }
    // An ended game must have an empty stock and no move left.
    if (game.GameEnded && !(s.DealsLeft == 0 && s.NoMoves())) {
        problems.push_back("the game ended with moves left");
    }
}

void CheckTable(const TopsuitGame& game, std::vector<std::string>& problems) {
    const TopsuitState& s = game.state;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int pile = slot % kPiles;
        const Control& picture = game.table[SlotPicture(slot)];
        // A slot holds a card exactly when it lies below its pile's NextSlot.
        const bool holds = slot < s.NextSlot[pile];
        const std::string name = picture.Ref().Text();
        const Picture face = vantrell::Card::FromCode(holds ? s.SlotCard[slot] : kNoCard).Face();
        if (picture.picture != face) {
            problems.push_back(name + " does not show its card");
        }
        // The first kPiles slots are the pile bottoms and stay visible even when empty. Higher
        // slots are shown only while they hold a card.
        if (picture.visible != (holds || slot < kPiles)) {
            problems.push_back(name + (holds ? " is hidden" : " is shown"));
        }
        // Only a pile's top card is draggable, and no card is once the game has ended.
        if (picture.draggable != (s.TopSlot(pile) == slot && !game.GameEnded)) {
            problems.push_back(name +
                               (picture.draggable ? " can be dragged" : " cannot be dragged"));
        }
        // An empty pile's bottom picture gets the single frame, and a filled one does not.
        if (slot < kPiles && (picture.border == Border::FixedSingle) != s.PileEmpty(pile)) {
            problems.push_back(name + " framed wrongly");
        }
    }
    const Control& discard = game.table[SlotPicture(kDiscardSlot)];
    // The discard pile must show DiscardTop and be framed only when no card has been discarded.
    if (discard.picture != vantrell::Card::FromCode(s.DiscardTop()).Face() ||
        (discard.border == Border::FixedSingle) != (s.Discards == 0)) {
        problems.push_back("the discard pile does not show the last discard");
    }
    const bool cardsLeft = s.DealsLeft > 0;
    // The card back shows while deals remain, and imgDone takes its place once the stock is used
    // up.
    if (game.table["imgBack"].visible != cardsLeft || game.table["imgDone"].visible == cardsLeft) {
        problems.push_back("the stock pictures do not match " + std::to_string(s.DealsLeft) +
                           " deals left");
    }
    if (game.table["lblDealsleft"].text != std::to_string(s.DealsLeft)) {
        problems.push_back("deals left display " + game.table["lblDealsleft"].text);
    }
    if (game.table["lblScoreSoFar"].text != std::to_string(game.profile.Current().Score)) {
        problems.push_back("score display " + game.table["lblScoreSoFar"].text);
    }
}

}  // namespace

// Cards named in the spec go to their own places. Every other place takes the next unnamed card,
// counting card numbers down from kSlots. For example, with only deal 0 given, all later deals are
// filled with the unnamed cards in falling number order.
std::vector<std::string> DealingOrder(const DealSpec& deal) {
    std::set<std::string> named;
    for (const auto& cards : deal.deals) {
        named.insert(cards.begin(), cards.end());
    }
    std::vector<std::string> filler;
    for (int number = kSlots; number >= 1; --number) {
        const std::string name = vantrell::Card::FromNumber(number).ShortName();
        if (named.count(name) == 0) {
            filler.push_back(name);
        }
    }
    auto next = filler.begin();
    std::vector<std::string> order;
    for (int d = 0; d < kDeals; ++d) {
        for (int pile = 0; pile < kPiles; ++pile) {
            const std::string wanted =
                d < static_cast<int>(deal.deals.size()) ? deal.deals[d][pile] : "";
            // An empty entry, or a deal beyond the end of the spec, draws the next filler card.
            order.push_back(wanted.empty() ? *next++ : wanted);
        }
    }
    return order;
}

std::vector<std::string> InvariantProblems(const TopsuitGame& game,
                                           const std::vector<std::string>& dealt) {
    std::vector<std::string> problems;
    CheckCards(game, dealt, problems);
    CheckState(game, problems);
    CheckTable(game, problems);
    return problems;
}

TopsuitTest::TopsuitTest() {
    // The framework is built over the fixture's temp folder and fake services. Both are members
    // declared earlier, so they are built before it and outlive it.
    framework = std::make_unique<Framework>(services, folder.Path());
    const int status = PrepareGame(*framework, GameConstantsFor("Topsuit"));
    EXPECT_EQ(status, 0);
    game = std::make_unique<TopsuitGame>(*framework);
    game->Load();
}

void TopsuitTest::FixDeals(const DealSpec& deal) {
    FixOrder(DealingOrder(deal));
}

void TopsuitTest::FixOrder(const std::vector<std::string>& cards) {
    // The order is kept so Dealt can tell which cards have come out so far.
    order = cards;
    // An ASSERT in this void helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(game->Deck->FixCards(static_cast<int>(order.size()), order));
}

std::vector<std::string> TopsuitTest::Dealt() const {
    // Without a fixed order, order is empty and Dealt returns nothing, which skips the dealt-card
    // comparison in CheckCards.
    const std::size_t count = static_cast<std::size_t>(kPiles * (kDeals - game->state.DealsLeft));
    return {order.begin(), order.begin() + static_cast<long>(std::min(count, order.size()))};
}

void TopsuitTest::Deal(int count) {
    for (int i = 0; i < count; ++i) {
        // Each click on the card back deals once and is checked like any other click.
        Click("imgBack");
    }
}

void TopsuitTest::Click(const std::string& control) {
    game->Click(control);
    // Every harness click is followed by the full invariant check, and a failure names the
    // control.
    EXPECT_TOPSUIT_INVARIANTS(*game, Dealt()) << "after a click on " << control;
}

void TopsuitTest::Drop(const std::string& source, const std::string& target) {
    game->Drop(source, target);
    EXPECT_TOPSUIT_INVARIANTS(*game, Dealt()) << "after a drop of " << source << " on " << target;
}

void TopsuitTest::Discard(int pile) {
    // The top slot is read at call time, so repeated calls take successive cards off the pile.
    Drop(SlotPicture(game->state.TopSlot(pile)), "lblDropArea");
}

void TopsuitTest::Move(int pile, int target) {
    Drop(SlotPicture(game->state.TopSlot(pile)), SlotPicture(target));
}

std::string TopsuitTest::Top(int pile) const {
    // Returns "" for an empty pile.
    return game->state.PileEmpty(pile) ? ""
                                       : CardName(game->state.SlotCard[game->state.TopSlot(pile)]);
}

std::vector<std::string> TopsuitTest::Pile(int pile) const {
    std::vector<std::string> cards;
    for (int slot = pile; slot < game->state.NextSlot[pile]; slot += kPiles) {
        cards.push_back(CardName(game->state.SlotCard[slot]));
    }
    return cards;
}

std::vector<std::string> TopsuitTest::SoundNames() const {
    return services.SoundNames();
}

std::string TopsuitTest::Shown(const std::string& control) const {
    return testcards::Shown(game->table, control);
}

void TopsuitTest::PlayToEnd() {
    // The loop is capped at 500 turns; the final ASSERT fails if the game has not ended by then.
    for (int turn = 0; turn < 500 && !game->GameEnded; ++turn) {
        const TopsuitState& s = game->state;
        std::optional<int> discard;
        std::optional<int> empty;
        std::optional<int> deep;
        for (int pile = 0; pile < kPiles; ++pile) {
            // The first pile from 0 upward with a legal discard is chosen, while empty and deep
            // keep the last pile that matched.
            if (!s.PileEmpty(pile) && s.LegalMove(s.TopSlot(pile)) && !discard) {
                discard = pile;
            }
            if (s.PileEmpty(pile)) {
                empty = pile;
            } else if (s.NextSlot[pile] >= 2 * kPiles) {
                deep = pile;
            }
        }
        if (discard) {
            Discard(*discard);
        } else if (empty && deep) {
            Move(*deep, *empty);
        } else {
            // With no discard, no move and no deals left, a game that has not ended counts as
            // stuck and fails here.
            ASSERT_GT(s.DealsLeft, 0) << "stuck before the end";
            Deal();
        }
    }
    ASSERT_TRUE(game->GameEnded);
}

}  // namespace vantrell::topsuit
