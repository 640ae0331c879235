/*
 * Provides the Thirlby test fixture and its checks. Each event helper forwards to the game's own
 * handlers and then runs InvariantProblems, which compares the cards, piles, pending mates, score
 * and table controls against one another. DealingOrder turns a partial list of slots into a full
 * pack that the fixture fixes into the deck before the first deal. PlayAll and PlayToEnd act as a
 * greedy scripted player for whole-game tests.
 */
#include "ThirlbyHarness.h"

#include <algorithm>
#include <optional>
#include <set>

#include "CardDeck.h"
#include "EntryRoutine.h"
#include "GameFixtures.h"

namespace vantrell::thirlby {

// These texts must match the game's message boxes exactly, including their line-break sequences.
const char kInvalidMove[] =
    "Invalid Move!\r\n\n(You may use the options menu to suppress this message in the future.)";
const char kPairPending[] =
    "You only discarded the first card of a pair.\r\r\nEither discard the second card of the "
    "pair or undo the first card of the pair.";
const char kNothingToTakeBack[] = "There are no cards, on this deal, that can be moved back.";

namespace {

// Formats a mismatch, for example "score: 50 (wanted 49)".
std::string Problem(const std::string& what, long long got, long long wanted) {
    return what + ": " + std::to_string(got) + " (wanted " + std::to_string(wanted) + ")";
}

int CardsDealt(const ThirlbyState& s) {
    // The last deal adds only the two extra-pile cards, so once the stock is spent the count is
    // all kSlots rather than five more.
    return s.DealsLeft == 0 ? kSlots : kTableauPiles * (kDeals - s.DealsLeft);
}

// Every dealt card must sit in exactly one place, either a slot or a discard record. The score and
// the discard counters must agree with the number of discards.
void CheckCards(const ThirlbyGame& game, std::vector<std::string>& problems) {
    const ThirlbyState& s = game.state;
    std::vector<CardCode> cards;
    for (CardCode card : s.SlotCard) {
        if (card != kNoCard) {
            cards.push_back(card);
        }
    }
    for (int n = 1; n <= s.DiscardCount; ++n) {
        cards.push_back(s.Discards[n].code);
        // A later deal may fill the slot of a discard made before it.
        if (n >= s.FirstDiscardOfDeal && s.SlotCard[s.Discards[n].slot] != kNoCard) {
            problems.push_back("discard " + std::to_string(n) + " left a card in its slot");
        }
    }
    if (static_cast<int>(cards.size()) != CardsDealt(s)) {
        problems.push_back(
            Problem("cards on the table", static_cast<long long>(cards.size()), CardsDealt(s)));
    }
    // A set of the cards that is smaller than the list means some code appears twice.
    if (std::set<CardCode>(cards.begin(), cards.end()).size() != cards.size()) {
        problems.push_back("a card is in two places");
    }
    // Records past DiscardCount must be empty, so an undo must clear the record it takes back.
    for (int n = s.DiscardCount + 1; n <= kSlots; ++n) {
        if (s.Discards[n] != DiscardRecord{}) {
            problems.push_back("discard " + std::to_string(n) + " recorded beyond the count");
        }
    }
    // The score is the number of cards not yet discarded.
    if (game.profile.Current().Score != kSlots - s.DiscardCount) {
        problems.push_back(Problem("score", game.profile.Current().Score, kSlots - s.DiscardCount));
    }
    // FirstDiscardOfDeal points at the first discard since the latest deal. It equals DiscardCount
    // + 1 when nothing has been discarded since that deal.
    if (s.FirstDiscardOfDeal < 1 || s.FirstDiscardOfDeal > s.DiscardCount + 1) {
        problems.push_back(
            Problem("first discard of the deal", s.FirstDiscardOfDeal, s.DiscardCount + 1));
    }
}

// Each pile holds cards in its slots up to its next slot and none above; its top pip and
// suit are those of the card in the slot below the next.
void CheckPiles(const ThirlbyState& s, std::vector<std::string>& problems) {
    for (int pile = 0; pile < kPiles; ++pile) {
        const std::string name = "pile " + std::to_string(pile);
        // Tableau pile p starts at slot p and steps by five up to kFirstExtraSlot. Each extra pile
        // has a single slot, kFirstExtraSlot plus its offset.
        const int base = pile < kTableauPiles ? pile : kFirstExtraSlot + pile - kTableauPiles;
        const int end = pile < kTableauPiles ? kFirstExtraSlot : base + 1;
        for (int slot = base; slot < end; slot += kTableauPiles) {
            // A slot must hold a card exactly when it lies below the pile's NextSlot; for example,
            // NextSlot 17 for pile 2 means slots 2, 7 and 12 hold cards.
            if ((s.SlotCard[slot] != kNoCard) != (slot < s.NextSlot[pile])) {
                problems.push_back(name + " slot " + std::to_string(slot) + " out of place");
            }
        }
        const CardCode top =
            s.NextSlot[pile] == base ? kNoCard : s.SlotCard[s.NextSlot[pile] - kTableauPiles];
        if (s.TopPip[pile] != PipOf(top) || s.TopSuit[pile] != SuitOf(top)) {
            problems.push_back(name + " top does not match its top card");
        }
    }
}

// Every pending mate must still be a top card that adds up to kPairTotal with the card waiting on
// the discard pile.
void CheckPending(const ThirlbyState& s, std::vector<std::string>& problems) {
    if (s.PendingMates.size() > static_cast<std::size_t>(kMaxMates)) {
        problems.push_back(
            Problem("pending mates", static_cast<long long>(s.PendingMates.size()), kMaxMates));
    }
    for (int slot : s.PendingMates) {
        if (!s.IsTop(slot) || PipOf(s.SlotCard[slot]) + PipOf(s.DiscardTop()) != kPairTotal) {
            problems.push_back("pending mate " + std::to_string(slot) + " cannot complete " +
                               Name(s.DiscardTop()));
        }
    }
}

void CheckTable(const ThirlbyGame& game, std::vector<std::string>& problems) {
    const ThirlbyState& s = game.state;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Control& picture = game.table[SlotPicture(slot)];
        const CardCode card = s.SlotCard[slot];
        // Slots 0 to 4 always show, even as an empty outline. Other slots show only while they
        // hold a card.
        const bool shown = slot < kTableauPiles || card != kNoCard;
        if (picture.visible != shown || picture.picture != Card::FromCode(card).Face()) {
            problems.push_back(picture.Ref().Text() + " does not show " + Name(card));
        }
        // Only top cards are draggable, and none is once the game has ended.
        if (picture.draggable != (s.IsTop(slot) && !game.GameEnded)) {
            problems.push_back(picture.Ref().Text() + " draggable wrongly");
        }
        // On the first row, a single border marks an empty pile.
        if (slot < kTableauPiles && (picture.border == Border::FixedSingle) != (card == kNoCard)) {
            problems.push_back(picture.Ref().Text() + " outline wrong");
        }
    }
    if (game.table[SlotPicture(kDiscardSlot)].picture != Card::FromCode(s.DiscardTop()).Face()) {
        problems.push_back("the discard pile does not show " + Name(s.DiscardTop()));
    }
    if (game.table["lblDealsleft"].text != std::to_string(s.DealsLeft)) {
        problems.push_back("deals left display " + game.table["lblDealsleft"].text);
    }
    if (game.table["lblScoreSoFar"].text != std::to_string(game.profile.Current().Score)) {
        problems.push_back("score display " + game.table["lblScoreSoFar"].text);
    }
    // While deals remain, the back and the deck pictures show. After the last deal only imgDone
    // shows, in their place.
    const bool stockLeft = s.DealsLeft > 0;
    if (game.table["imgBack"].visible != stockLeft || game.table["imgDeck"].visible != stockLeft ||
        game.table["imgDone"].visible == stockLeft) {
        problems.push_back("the stock pictures do not match " + std::to_string(s.DealsLeft) +
                           " deals left");
    }
}

}  // namespace

CardCode Code(const std::string& name) {
    if (const std::optional<Card> card = Card::Parse(name)) {
        return card->Code();
    }
    // The failure is recorded but the test goes on, with kNoCard as the code.
    ADD_FAILURE() << "no card " << name;
    return kNoCard;
}

std::string Name(CardCode card) {
    return Card::FromCode(card).ShortName();
}

// For example, {"QD" at slot 50, "AC" at 51, "" elsewhere} fills slots 0 to 49 with the
// highest-numbered cards not named, in descending order.
std::vector<std::string> DealingOrder(const std::vector<std::string>& slots) {
    const std::set<std::string> named(slots.begin(), slots.end());
    std::vector<std::string> rest;
    // The cards not named, from number kSlots down, fill the "" entries and then any slots past
    // the end of the list.
    for (int number = kSlots; number >= 1; --number) {
        const std::string name = Card::FromNumber(number).ShortName();
        if (named.count(name) == 0) {
            rest.push_back(name);
        }
    }
    auto filler = rest.begin();
    std::vector<std::string> order;
    for (const std::string& name : slots) {
        order.push_back(name.empty() ? *filler++ : name);
    }
    while (order.size() < static_cast<std::size_t>(kSlots)) {
        order.push_back(*filler++);
    }
    return order;
}

// An empty result means every check passed. Each check adds its own problems, so one test failure
// lists them all.
std::vector<std::string> InvariantProblems(const ThirlbyGame& game) {
    std::vector<std::string> problems;
    CheckCards(game, problems);
    CheckPiles(game.state, problems);
    CheckPending(game.state, problems);
    CheckTable(game, problems);
    return problems;
}

// The framework writes into the temporary folder and reports through the fake services.
// PrepareGame must return 0 before the game is built and loaded.
ThirlbyTest::ThirlbyTest() {
    framework = std::make_unique<Framework>(services, folder.Path());
    const int status = PrepareGame(*framework, GameConstantsFor("Thirlby"));
    EXPECT_EQ(status, 0);
    game = std::make_unique<ThirlbyGame>(*framework);
    game->Load();
    EXPECT_THIRLBY_INVARIANTS(*game);
}

void ThirlbyTest::StartWith(const std::vector<std::string>& slots) {
    // The fixed order must be set before the first deal, because the deal draws the first five
    // cards from it.
    ASSERT_TRUE(game->Deck->FixCards(kSlots, DealingOrder(slots)));
    Deal();
}

void ThirlbyTest::Click(const std::string& control) {
    game->Click(control);
    EXPECT_THIRLBY_INVARIANTS(*game) << "after a click on " << control;
}

void ThirlbyTest::Drop(const std::string& source, const std::string& target) {
    game->Drop(source, target);
    EXPECT_THIRLBY_INVARIANTS(*game) << "after a drop of " << source << " on " << target;
}

void ThirlbyTest::Menu(const std::string& item) {
    game->MenuCommand(item);
    EXPECT_THIRLBY_INVARIANTS(*game) << "after the menu item " << item;
}

void ThirlbyTest::DealUntilLeft(int dealsLeft) {
    // Only deals happen here, with no discards, so DealsLeft falls by one on each pass.
    while (game->state.DealsLeft > dealsLeft) {
        Deal();
    }
}

void ThirlbyTest::ExpectRefused(int slot) {
    const ThirlbyState before = game->state;
    const std::vector<Control> seen = game->table.Controls();
    // The box count is marked as seen first, so the check after the discard sees only the box that
    // this refusal shows.
    NewMessage();
    EXPECT_FALSE(game->MayDrop(SlotPicture(slot), "lblDropArea")) << slot;
    Discard(slot);
    EXPECT_EQ(game->state, before) << slot;
    // Besides the state, every control must be unchanged, so a refused drop must not move or hide
    // a picture.
    EXPECT_TRUE(game->table.Controls() == seen) << slot;
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(NewMessage(), kInvalidMove) << slot;
    EXPECT_EQ(services.messages.back().title, "Thirlby");
    EXPECT_EQ(services.messages.back().icon, BoxIcon::Information);
}

// Only the latest text is returned, even when several boxes appeared since the last call.
std::string ThirlbyTest::NewMessage() {
    if (services.messages.size() == messagesSeen_) {
        return "";
    }
    messagesSeen_ = services.messages.size();
    return services.messages.back().text;
}

std::vector<std::string> ThirlbyTest::SoundNames() const {
    return services.SoundNames();
}

std::string ThirlbyTest::Shown(int slot) const {
    return testcards::Shown(game->table, SlotPicture(slot));
}

int ThirlbyTest::PlayAll() {
    int discarded = 0;
    // After each move the scan starts again from slot 0. The loop stops when a whole pass finds no
    // playable card or the game ends.
    for (bool moved = true; moved && !game->GameEnded;) {
        moved = false;
        for (int slot = 0; slot < kSlots && !moved; ++slot) {
            if (!game->table[SlotPicture(slot)].draggable ||
                !game->MayDrop(SlotPicture(slot), "lblDropArea")) {
                continue;
            }
            Discard(slot);
            ++discarded;
            moved = true;
            // The second card of the pair: the first mate that is still there.
            if (game->state.PairPending()) {
                Discard(game->state.PendingMates.front());
                ++discarded;
            }
        }
    }
    return discarded;
}

void ThirlbyTest::PlayToEnd() {
    // The cap of 100 turns stops a game that never ends from looping forever. The assert then
    // reports it.
    for (int turn = 0; turn < 100 && !game->GameEnded; ++turn) {
        PlayAll();
        if (!game->GameEnded) {
            Deal();
        }
    }
    ASSERT_TRUE(game->GameEnded);
}

// The statistics file sits in the program's temporary folder.
std::string ThirlbyTest::StatsFile() const {
    return ReadWholeFile(folder.File("Thirlby.Dat"));
}

}  // namespace vantrell::thirlby
