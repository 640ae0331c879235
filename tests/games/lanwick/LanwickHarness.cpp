/*
 * Gives the Lanwick tests a deal they can write by hand, a check of the whole game after every
 * move, and a greedy scripted player. DealingOrder fills a DealSpec out into the 52-card order
 * that Deck->FixCards takes. InvariantProblems compares the state's counters, where each card lies
 * and what the table controls show, and returns one text for each broken rule. LanwickTest builds
 * a framework in a temporary folder, loads the game and runs the invariant check after each Click
 * and Drop, while PlayEveryCard and PlayGameToEnd act through PlayerHands so the same player runs
 * with or without those checks.
 */
#include "LanwickHarness.h"

#include <algorithm>
#include <optional>
#include <set>

#include "CardDeck.h"
#include "EntryRoutine.h"
#include "GameFixtures.h"

namespace vantrell::lanwick {
namespace {

// Formats one problem; for example Problem("score", 50, 52) gives "score: 50 (wanted 52)".
std::string Problem(const std::string& what, long long got, long long wanted) {
    return what + ": " + std::to_string(got) + " (wanted " + std::to_string(wanted) + ")";
}

// Every card that is still somewhere, with the place it lies in.
std::vector<CardCode> AllCards(const LanwickState& s) {
    // Pile rows from PileDepth down are still on the pile, the stock runs from StockNext for
    // StockLeft cards, and only the first WasteCount and FoundationCount entries are in use.
    std::vector<CardCode> cards;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int row = s.PileDepth[pile]; row < kPileCards; ++row) {
            cards.push_back(s.Tableau[row][pile]);
        }
    }
    for (int i = 0; i < s.StockLeft; ++i) {
        cards.push_back(s.Stock[s.StockNext + i]);
    }
    cards.insert(cards.end(), s.Waste.begin(), s.Waste.begin() + s.WasteCount);
    for (int row = 0; row < kRows; ++row) {
        cards.insert(cards.end(), s.FoundationCards[row].begin(),
                     s.FoundationCards[row].begin() + s.FoundationCount[row]);
    }
    return cards;
}

void CheckCounts(const LanwickGame& game, std::vector<std::string>& problems) {
    const LanwickState& s = game.state;
    int played = 0;
    for (int depth : s.PileDepth) {
        played += depth;
    }
    // Each played pile card leaves the 16 dealt to the piles. At the first layout nothing is
    // played, the stock holds 35 and the base lies on a foundation, so 16 + 35 + 0 + 1 = 52.
    const int total = 16 - played + s.StockLeft + s.WasteCount + s.CardsOnFoundations();
    if (total != 52) {
        problems.push_back(Problem("cards in the game", total, 52));
    }
    // The score is the number of cards not yet on a foundation.
    if (game.profile.Current().Score != 52 - s.CardsOnFoundations()) {
        problems.push_back(
            Problem("score", game.profile.Current().Score, 52 - s.CardsOnFoundations()));
    }
    // Comparing the sorted cards with the sorted pack catches a card lost, doubled or invented,
    // which the total above cannot.
    std::vector<CardCode> cards = AllCards(s);
    std::sort(cards.begin(), cards.end());
    std::vector<CardCode> pack;
    for (int number = 1; number <= 52; ++number) {
        pack.push_back(vantrell::Card::FromNumber(number).Code());
    }
    std::sort(pack.begin(), pack.end());
    if (cards != pack) {
        problems.push_back("the cards in play are not the pack");
    }
    // StockNext and StockLeft together must stay inside the stock array.
    if (s.StockNext < 0 || s.StockLeft < 0 || s.StockNext + s.StockLeft > kStockCards) {
        problems.push_back(Problem("stock next + left", s.StockNext + s.StockLeft, kStockCards));
    }
    // The waste is what was dealt in this pass less what was played, in dealing order.
    int next = 0;
    for (int i = 0; i < s.WasteCount; ++i) {
        while (next < s.StockNext && s.Stock[next] != s.Waste[i]) {
            ++next;
        }
        // The post-increment steps past the matched card so it cannot match twice; running off the
        // dealt cards means no match was found.
        if (next++ >= s.StockNext) {
            problems.push_back("waste card " + std::to_string(i) + " was not dealt in this pass");
            break;
        }
    }
    if (s.DealsSincePlay < 0) {
        problems.push_back(Problem("deals since play", s.DealsSincePlay, 0));
    }
    // The undo label has text exactly when two or more deals have passed since the last play.
    const bool offered = !game.table["lblUndo"].text.empty();
    if (offered != (s.DealsSincePlay >= 2)) {
        problems.push_back(Problem("undo offered with deals since play", s.DealsSincePlay, 2));
    }
}

// Rows fill from row 0 without gaps, have a suit exactly when they hold cards, hold distinct suits
// and start with the base rank. Each card keeps its row's suit and needs its rank already in the
// row above, and each picture shows its card or stays hidden past the row's end.
void CheckFoundations(const LanwickGame& game, std::vector<std::string>& problems) {
    const LanwickState& s = game.state;
    std::set<int> suits;
    for (int row = 0; row < kRows; ++row) {
        const int count = s.FoundationCount[row];
        if ((count > 0) != (s.FoundationSuit[row] != 0) ||
            (row > 0 && count > 0 && s.FoundationCount[row - 1] == 0)) {
            problems.push_back("foundation row " + std::to_string(row) + " used out of order");
        }
        if (count > 0 && !suits.insert(s.FoundationSuit[row]).second) {
            problems.push_back("two rows of one suit");
        }
        if (count > 0 && PipOf(s.FoundationCards[row][0]) != s.BaseRank) {
            problems.push_back("row " + std::to_string(row) + " not started by the base rank");
        }
        for (int k = 0; k < kRowCards; ++k) {
            const CardCode card = s.FoundationCards[row][k];
            // Foundation pictures are numbered row by row, kRowCards to a row.
            const std::string picture = Indexed("imgCard", kRowCards * row + k);
            const Control& shown = game.table[picture];
            if (k >= count) {
                if (shown.visible) {
                    problems.push_back(picture + " shown beyond the row");
                }
                continue;
            }
            if (SuitOf(card) != s.FoundationSuit[row]) {
                problems.push_back(CardName(card) + " in a row of another suit");
            }
            if (row > 0 && !s.RowHoldsPip(row - 1, PipOf(card))) {
                problems.push_back(CardName(card) + " without its rank in the row above");
            }
            if (!shown.visible || shown.picture != vantrell::Card::FromCode(card).Face()) {
                problems.push_back(picture + " does not show " + CardName(card));
            }
        }
    }
}

// An empty pile shows a bordered blank slot that cannot be dragged; a pile with cards shows its
// exposed card without a border, draggable until the game ends.
void CheckTableau(const LanwickGame& game, std::vector<std::string>& problems) {
    const LanwickState& s = game.state;
    for (int pile = 0; pile < kPiles; ++pile) {
        const Control& card = game.table[Indexed("imgPileCard", pile)];
        const Control& strip = game.table[Indexed("imgPile", pile)];
        const std::string name = "pile " + std::to_string(pile);
        if (s.PileEmpty(pile)) {
            if (card.picture != Picture::Nothing() || card.draggable ||
                card.border != Border::FixedSingle) {
                problems.push_back(name + " is empty but its slot is not");
            }
        } else if (card.picture != vantrell::Card::FromCode(s.ExposedCard(pile)).Face() ||
                   card.draggable == game.GameEnded || card.border != Border::None) {
            problems.push_back(name + " does not show its exposed card");
        }
        // PileDepth counts the cards played off a pile, so the strip behind it shows while the
        // pile still holds two or more.
        if (strip.visible != (s.PileDepth[pile] < kPileCards - 1)) {
            problems.push_back(name + " strip shown wrongly");
        }
    }
}

// At most one face-up stock picture, the top, may be draggable, and one must be while the waste
// has cards and the game has not ended.
void CheckWaste(const LanwickGame& game, std::vector<std::string>& problems) {
    const LanwickState& s = game.state;
    int top = -1;
    for (int i = 0; i < kDealSize; ++i) {
        if (game.table[Indexed("imgStockUp", i)].draggable) {
            if (top >= 0) {
                problems.push_back("two waste pictures can be dragged");
            }
            top = i;
        }
    }
    if (top < 0 && s.WasteCount > 0 && !game.GameEnded) {
        problems.push_back("no waste card can be dragged");
    }
    for (int i = 0; i < kDealSize; ++i) {
        const Control& picture = game.table[Indexed("imgStockUp", i)];
        // Pictures above the top must be blank, checked only when a top exists.
        if (i > top) {
            if (picture.picture != Picture::Nothing() && top >= 0) {
                problems.push_back(picture.name + " shows a card above the top one");
            }
            continue;
        }
        // Pictures 0 to top show the last top+1 waste cards, oldest first: with WasteCount 5 and
        // top 2, pictures 0, 1 and 2 show waste cards 2, 3 and 4.
        const int w = s.WasteCount - 1 - top + i;
        if (w < 0 || picture.picture != vantrell::Card::FromCode(s.Waste[w]).Face()) {
            problems.push_back(picture.name + " does not show waste card " + std::to_string(w));
        } else if (i < top && picture.zOrder >= game.table[Indexed("imgStockUp", top)].zOrder) {
            problems.push_back(picture.name + " lies above the top waste card");
        }
    }
    if (s.WasteCount == 0 && top >= 0) {
        problems.push_back("an empty waste can be dragged");
    }
}

// While the stock has cards, imgBack and imgDeck show and imgDone is hidden; once it is empty it
// is the other way round.
void CheckStock(const LanwickGame& game, std::vector<std::string>& problems) {
    const bool cardsLeft = game.state.StockLeft > 0;
    if (game.table["imgDone"].visible == cardsLeft || game.table["imgBack"].visible != cardsLeft ||
        game.table["imgDeck"].visible != cardsLeft) {
        problems.push_back("the stock pictures do not match " +
                           std::to_string(game.state.StockLeft) + " cards left");
    }
}

}  // namespace

// Cards named nowhere in the spec fill its empty places in a fixed order. Scanning card numbers
// from 52 down to 1, the cards that neither follow the base suit nor share the base rank come
// first and the playable ones after, so fillers stay out of play for as long as they can.
std::vector<std::string> DealingOrder(const DealSpec& deal) {
    std::set<std::string> named;
    for (const auto& pile : deal.piles) {
        named.insert(pile.begin(), pile.end());
    }
    named.insert(deal.base);
    named.insert(deal.stock.begin(), deal.stock.end());
    const CardCode base = Card(deal.base);
    std::vector<std::string> quiet;
    std::vector<std::string> lively;
    for (int number = 52; number >= 1; --number) {
        const CardCode card = vantrell::Card::FromNumber(number).Code();
        if (named.count(CardName(card)) == 0) {
            const bool playable = SuitOf(card) == SuitOf(base) || PipOf(card) == PipOf(base);
            (playable ? lively : quiet).push_back(CardName(card));
        }
    }
    // Quiet fillers first, lively ones after them.
    quiet.insert(quiet.end(), lively.begin(), lively.end());
    auto filler = quiet.begin();
    // An empty name takes the next filler; a named card is used as given.
    auto pick = [&](const std::string& name) { return name.empty() ? *filler++ : name; };
    std::vector<std::string> order;
    for (const auto& pile : deal.piles) {
        // Each pile goes out bottom row first, so row 0, the exposed card, is the last of its
        // pile.
        for (int row = kPileCards - 1; row >= 0; --row) {
            order.push_back(pick(pile[row]));
        }
    }
    order.push_back(deal.base);
    for (int i = 0; i < kStockCards; ++i) {
        // A stock list shorter than kStockCards is padded with fillers.
        order.push_back(pick(i < static_cast<int>(deal.stock.size()) ? deal.stock[i] : ""));
    }
    return order;
}

std::vector<std::string> InvariantProblems(const LanwickGame& game) {
    std::vector<std::string> problems;
    // Before the layout is dealt nothing may be draggable and no foundation picture may show;
    // nothing else is checked, because the state holds no deal yet.
    if (game.state.LayoutPending) {
        for (const Control& control : game.table.Controls()) {
            if (control.draggable || (control.name.starts_with("imgCard") && control.visible)) {
                problems.push_back(control.name + " is in play before the layout");
            }
        }
        return problems;
    }
    CheckCounts(game, problems);
    CheckFoundations(game, problems);
    CheckTableau(game, problems);
    CheckWaste(game, problems);
    CheckStock(game, problems);
    // The running score label must match the profile's score.
    if (game.table["lblScoreSoFar"].text != std::to_string(game.profile.Current().Score)) {
        problems.push_back("score display " + game.table["lblScoreSoFar"].text);
    }
    return problems;
}

// Each test starts in a fresh temporary folder; PrepareGame must return 0 before the game is
// created and loaded.
LanwickTest::LanwickTest() {
    framework = std::make_unique<Framework>(services, folder.Path());
    const int status = PrepareGame(*framework, GameConstantsFor("Lanwick"));
    EXPECT_EQ(status, 0);
    game = std::make_unique<LanwickGame>(*framework);
    game->Load();
}

// FixCards only sets the order of the coming deal; the click on imgBack deals it and runs the
// invariant check.
void LanwickTest::StartWith(const DealSpec& deal) {
    const std::vector<std::string> order = DealingOrder(deal);
    ASSERT_TRUE(game->Deck->FixCards(52, order));
    Click("imgBack");
}

void LanwickTest::Click(const std::string& control) {
    game->Click(control);
    // Each click and drop is followed by the full invariant check, with the action named in any
    // failure.
    EXPECT_LANWICK_INVARIANTS(*game) << "after a click on " << control;
}

void LanwickTest::Drop(const std::string& source, const std::string& target) {
    game->Drop(source, target);
    EXPECT_LANWICK_INVARIANTS(*game) << "after a drop of " << source << " on " << target;
}

std::vector<std::string> LanwickTest::SoundNames() const {
    return services.SoundNames();
}

// zOrder is zeroed so two views of the table compare equal whatever their drawing order.
std::vector<Control> LanwickTest::Seen() const {
    std::vector<Control> controls = game->table.Controls();
    for (Control& control : controls) {
        control.zOrder = 0;
    }
    return controls;
}

std::string LanwickTest::Shown(const std::string& control) const {
    return testcards::Shown(game->table, control);
}

int LanwickTest::PlayAll(bool fromPiles) {
    return PlayEveryCard(*game, Hands(), fromPiles);
}

void LanwickTest::PlayToEnd() {
    ASSERT_TRUE(PlayGameToEnd(*game, Hands()));
}

// The lambdas capture this, so the hands act through this fixture's checked Drop and Click.
PlayerHands LanwickTest::Hands() {
    return {[this](const std::string& source, const std::string& target) { Drop(source, target); },
            [this](const std::string& control) { Click(control); }};
}

// Sources are the pile cards first, when asked for, then the face-up stock pictures. Each round
// takes the first draggable source that has a legal row, trying rows from 0 up, drops it there and
// scans again from the start, since a drop changes what can be dragged. It stops after a round
// with no move or once the game ends.
int PlayEveryCard(LanwickGame& game, const PlayerHands& hands, bool fromPiles) {
    std::vector<std::string> sources;
    for (int pile = 0; pile < kPiles && fromPiles; ++pile) {
        sources.push_back(Indexed("imgPileCard", pile));
    }
    for (int i = 0; i < kDealSize; ++i) {
        sources.push_back(Indexed("imgStockUp", i));
    }
    int played = 0;
    for (bool moved = true; moved && !game.GameEnded;) {
        moved = false;
        for (const std::string& source : sources) {
            if (!game.table[source].draggable) {
                continue;
            }
            // The card is read from the picture its control shows.
            const CardCode card = Card(testcards::Shown(game.table, source));
            for (int row = 0; row < kRows && !moved; ++row) {
                if (game.state.LegalMove(row, SuitOf(card), PipOf(card))) {
                    hands.drop(source, Indexed("lblFound", row));
                    moved = true;
                    ++played;
                }
            }
            if (moved) {
                break;
            }
        }
    }
    return played;
}

bool PlayGameToEnd(LanwickGame& game, const PlayerHands& hands) {
    // At most 2000 turns; a turn plays what it can and, when nothing moved, clicks imgDone if
    // shown, else imgBack. The result is false when the game has not ended by then.
    for (int turn = 0; turn < 2000 && !game.GameEnded; ++turn) {
        if (PlayEveryCard(game, hands) == 0 && !game.GameEnded) {
            hands.click(game.table["imgDone"].visible ? "imgDone" : "imgBack");
        }
    }
    return game.GameEnded;
}

}  // namespace vantrell::lanwick
