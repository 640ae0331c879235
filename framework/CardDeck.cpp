#include "CardDeck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "Text.h"

namespace vantrell {
namespace {

struct Pack {
    int fullDeck;
    int jokerCount;
    int blockSize;
};

// Pack types 1 to 10, in order.
constexpr std::array<Pack, 10> kPacks{{
    {52, 0, 52},   // one pack
    {104, 0, 52},  // two packs
    {53, 1, 52},   // one pack and a joker
    {54, 2, 52},   // one pack and two jokers
    {108, 4, 52},  // two packs and four jokers
    {48, 0, 24},   // two copies of Nine to Ace in four suits
    {312, 0, 52},  // six packs
    {260, 0, 52},  // five packs
    {208, 0, 52},  // four packs
    {156, 0, 52},  // three packs
}};

constexpr int kNinesUpPackType = 6;
constexpr int kNinesUpSuitLength = 6;
constexpr std::array<int, kNinesUpSuitLength> kNinesUpPips{9, 10, 11, 12, 13, 1};
constexpr const char* kJokerName = "Joker";

std::optional<Pack> PackOfType(int type) {
    if (type < 1 || type > static_cast<int>(kPacks.size())) {
        return std::nullopt;
    }
    return kPacks[static_cast<std::size_t>(type - 1)];
}

// Runs of 1 .. blockSize until the non-jokers are placed, then the jokers.
std::string GatheredCards(const Pack& pack) {
    std::string cards;
    for (int left = pack.fullDeck - pack.jokerCount; left > 0;) {
        const int run = std::min(pack.blockSize, left);
        for (int card = 1; card <= run; ++card) {
            cards.push_back(static_cast<char>(card));
        }
        left -= run;
    }
    cards.append(static_cast<std::size_t>(std::max(pack.jokerCount, 0)), '\0');
    return cards;
}

// True when every card could have come out of one full deck of `pack`: each card
// number at most as often as the pack holds it.
bool CardsFitPack(std::string_view cards, const Pack& pack) {
    std::array<int, 256> copies{};
    for (unsigned char card : GatheredCards(pack)) {
        ++copies[card];
    }
    for (unsigned char card : cards) {
        if (--copies[card] < 0) {
            return false;
        }
    }
    return true;
}

bool IsCardOfPack(int card, const Pack& pack) {
    return (card == 0 && pack.jokerCount > 0) || (card >= 1 && card <= pack.blockSize);
}

std::string ZeroPadded(int value, int width) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%0*d", width, value);
    return text.data();
}

}  // namespace

CardDeck::CardDeck(RandomSource& random) : random_(random) {
    OpenPack(1);
}

int CardDeck::CardsLeft() const {
    return static_cast<int>(deckCards_.size()) - holdCount_;
}

void CardDeck::SetHoldCount(int count) {
    holdCount_ = count < 0 || count >= static_cast<int>(deckCards_.size()) ? 0 : count;
}

std::string CardDeck::DeckState() const {
    std::string state = "CDK";
    state += kFormatVersion;
    state += ZeroPadded(deckType_, 2);
    state += ZeroPadded(holdCount_, 3);
    state += ZeroPadded(static_cast<int>(deckCards_.size()), 3);
    state += ZeroPadded(currentCard_ + 1, 3);
    state += "0000000000";
    state += deckCards_;
    return state;
}

std::optional<int> CardDeck::NoPipOrSuit() const {
    if (currentCard_ < 0) {
        return -1;
    }
    const std::optional<Pack> pack = PackOfType(deckType_);
    if (!pack || currentCard_ == 0 || currentCard_ > pack->blockSize) {
        return 0;
    }
    return std::nullopt;
}

int CardDeck::CardPip() const {
    if (const std::optional<int> none = NoPipOrSuit()) {
        return *none;
    }
    if (deckType_ == kNinesUpPackType) {
        return kNinesUpPips[static_cast<std::size_t>((currentCard_ - 1) % kNinesUpSuitLength)];
    }
    return Card::FromNumber(currentCard_).pip;
}

int CardDeck::CardSuit() const {
    if (const std::optional<int> none = NoPipOrSuit()) {
        return *none;
    }
    const int suitLength = deckType_ == kNinesUpPackType ? kNinesUpSuitLength : kSuitCards;
    return (currentCard_ - 1) / suitLength + 1;
}

std::string CardDeck::Cardx() const {
    if (currentCard_ == 0) {
        return kJokerName;
    }
    return Card{CardSuit(), CardPip()}.Name();
}

std::string CardDeck::CardPipx() const {
    if (currentCard_ == 0) {
        return kJokerName;
    }
    return std::string(PipName(CardPip()));
}

std::string CardDeck::CardSuitx() const {
    return std::string(SuitName(CardSuit()));
}

void CardDeck::OpenPack(int type) {
    deckType_ = type;
    if (const std::optional<Pack> pack = PackOfType(type)) {
        fullDeck_ = pack->fullDeck;
        jokerCount_ = pack->jokerCount;
        blockSize_ = pack->blockSize;
    }
    holdCount_ = 0;
    NewDeal();
}

void CardDeck::NewDeal() {
    deckCards_ = GatheredCards({fullDeck_, jokerCount_, blockSize_});
    currentCard_ = -1;
}

void CardDeck::Shuffle() {
    random_.Reseed();
}

int CardDeck::Deal() {
    const int deckCount = static_cast<int>(deckCards_.size());
    if (holdCount_ >= deckCount) {
        currentCard_ = -1;
        if (OutOfCards) {
            OutOfCards();
        }
        return -1;
    }
    int position = 0;
    if (fixedCount_ > 0) {
        --fixedCount_;
        position = fixedCards_[static_cast<std::size_t>(fixedCount_)];
        // The deck has changed since the list was fixed and this place is gone.
        if (position > deckCount) {
            position = 0;
        }
    }
    if (position == 0) {
        position = DealPosition(deckCount, random_.NextSingle());
    }
    // The later fixed cards move one place left when the card dealt leaves the deck.
    for (int i = 0; i < fixedCount_; ++i) {
        int& later = fixedCards_[static_cast<std::size_t>(i)];
        if (later > position) {
            --later;
        }
    }
    const auto index = static_cast<std::size_t>(position - 1);
    currentCard_ = static_cast<unsigned char>(deckCards_[index]);
    deckCards_.erase(index, 1);
    if (static_cast<int>(deckCards_.size()) == holdCount_ && LastCard) {
        LastCard();
    }
    return currentCard_;
}

void CardDeck::Restore(std::string_view state) {
    if (state.size() < 4 || state.substr(0, 3) != "CDK" || state[3] != kFormatVersion) {
        return;
    }
    if (state.size() < kStateHeaderLength) {
        return;
    }
    const long long type = NumericValue(state.substr(4, 2));
    const std::optional<Pack> pack = PackOfType(static_cast<int>(type));
    if (!pack) {
        return;
    }
    const long long count = NumericValue(state.substr(9, 3));
    if (static_cast<long long>(state.size()) !=
        static_cast<long long>(kStateHeaderLength) + count) {
        return;
    }
    // Beyond the format's checks: a negative hold would let Deal run past the last card,
    // a hold beyond the count would leave a negative number of cards to deal, and cards
    // that no deck of this type holds would name pictures that do not exist.
    const auto hold = static_cast<int>(NumericValue(state.substr(6, 3)));
    const auto current = static_cast<int>(NumericValue(state.substr(12, 3)) - 1);
    const std::string_view cards = state.substr(kStateHeaderLength);
    if (hold < 0 || hold > count || (current != -1 && !IsCardOfPack(current, *pack)) ||
        !CardsFitPack(cards, *pack)) {
        return;
    }
    OpenPack(static_cast<int>(type));
    holdCount_ = hold;
    currentCard_ = current;
    deckCards_ = cards;
}

bool CardDeck::FixCards(int count, std::span<const std::string> names) {
    if (count < 0 || static_cast<std::size_t>(count) > names.size()) {
        return false;
    }
    std::vector<int> fixed(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::optional<Card> card = Card::Parse(names[static_cast<std::size_t>(i)]);
        if (!card) {
            return false;
        }
        fixed[static_cast<std::size_t>(count - 1 - i)] = card->Number();
    }
    fixedCards_ = std::move(fixed);
    fixedCount_ = count;
    return true;
}

std::optional<std::vector<float>> CardDeck::ValuesToDeal(std::span<const int> cards) const {
    std::string undealt = deckCards_;
    std::vector<float> values;
    for (int card : cards) {
        const auto dealable = static_cast<int>(undealt.size()) - holdCount_;
        const std::size_t index = undealt.find(static_cast<char>(card));
        if (card < 0 || card > kPackCards || dealable <= 0 || index == std::string::npos) {
            return std::nullopt;
        }
        const auto count = static_cast<int>(undealt.size());
        values.push_back(DealValue(count, static_cast<int>(index) + 1));
        undealt.erase(index, 1);
    }
    return values;
}

}  // namespace vantrell
