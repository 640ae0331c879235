/*
 * Tests reading and writing the rules string, a fixed-position text in GameProfile.GameString.
 * Positions 1–2 hold the bet, 3–4 the maximum, 5 the pack count and 6–7 the reshuffle share,
 * followed by T/F switches. Positions 19–20 hold the deal delay, and 21 and 22 hold the shuffle
 * notice and insurance. ReadString returns both the values and the string as ReadRules left it, so
 * a test can check repairs and what was written back. The later tests try random input, short
 * strings and the writers.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BlackjackRules.h"
#include "GameProfile.h"

namespace vantrell::blackjack {
namespace {

// Bet 10, maximum 20, one pack, 80 percent, then the switches; the first test expects it to read
// unchanged.
constexpr const char* kDefault = "1020180FTFFTTTTFFF00TT";

// The default rules string with text put at position n (from 1).
std::string With(int n, const std::string& text, std::string rules = kDefault) {
    // Overwrites text.size() characters from position n, so With(1, "1210") sets both the bet and
    // the maximum.
    rules.replace(static_cast<std::size_t>(n - 1), text.size(), text);
    return rules;
}

struct Read {
    BlackjackRules rules;
    std::string written;
};

Read ReadString(const std::string& stored) {
    GameProfile profile;
    profile.GameString = stored;
    // ReadRules may rewrite profile.GameString, so the string is copied only after the read.
    Read read{ReadRules(profile), {}};
    read.written = profile.GameString;
    return read;
}

TEST(BlackjackRules, TheDefaultReadsAsItStandsAndWritesNothing) {
    const Read read = ReadString(kDefault);
    EXPECT_EQ(read.rules.CurrentBet, 10);
    EXPECT_EQ(read.rules.MaxBet, 20);
    EXPECT_EQ(read.rules.NumDecks, 1);
    EXPECT_EQ(read.rules.ReshufflePct, 80);
    EXPECT_FALSE(read.rules.HitSoft17);
    EXPECT_TRUE(read.rules.DDAnyTotal);
    EXPECT_FALSE(read.rules.DD9to11);
    EXPECT_FALSE(read.rules.DD10or11);
    EXPECT_TRUE(read.rules.DDRepeat);
    EXPECT_TRUE(read.rules.DDOnSplits);
    EXPECT_TRUE(read.rules.AceSplitting);
    EXPECT_TRUE(read.rules.SurrenderOK);
    EXPECT_EQ(read.rules.DealDelay, 0);
    EXPECT_TRUE(read.rules.ShowShuffleMsg);
    EXPECT_TRUE(read.rules.OfferInsurance);
    // A string that needs no repair is left exactly as stored.
    EXPECT_EQ(read.written, kDefault);
}

// Each stored text, the values it plays with and the string after reading: a repaired
// bet, maximum or delay is written back, a repaired deck count or share is not.
struct Repair {
    std::string stored;
    int bet;
    int maxBet;
    int decks;
    int share;
    int delay;
    std::string written;
};

TEST(BlackjackRules, OutOfRangeValuesAreRepairedAsTheTableSays) {
    // A bet of 33, 25, 07 or -2 plays as the maximum 20 and is written back. "2X" plays as 2 and
    // stays as stored. "1210" lowers the bet to the new maximum, 10. "1408" takes a maximum of 8
    // and brings the bet down to 8. A maximum of 21, 00, 99 or ab becomes 20. Packs 7 or 0 and
    // shares 90 or 19 play as 1 and 80 but stay in the string. A delay of 21 or -1 is written back
    // as 00.
    const Repair repairs[] = {
        {With(1, "33"), 20, 20, 1, 80, 0, With(1, "20")},
        {With(1, "00"), 20, 20, 1, 80, 0, With(1, "20")},
        {With(1, "25"), 20, 20, 1, 80, 0, With(1, "20")},
        {With(1, "07"), 20, 20, 1, 80, 0, With(1, "20")},
        {With(1, "-2"), 20, 20, 1, 80, 0, With(1, "20")},
        {With(1, "08"), 8, 20, 1, 80, 0, With(1, "08")},
        {With(1, "2X"), 2, 20, 1, 80, 0, With(1, "2X")},
        {With(1, "1210"), 10, 10, 1, 80, 0, With(1, "1010")},
        {With(3, "21"), 10, 20, 1, 80, 0, With(3, "20")},
        {With(3, "00"), 10, 20, 1, 80, 0, With(3, "20")},
        {With(3, "99"), 10, 20, 1, 80, 0, With(3, "20")},
        {With(3, "ab"), 10, 20, 1, 80, 0, With(3, "20")},
        {With(1, "0821"), 8, 20, 1, 80, 0, With(1, "0820")},
        {With(1, "1408"), 8, 8, 1, 80, 0, With(1, "0808")},
        {With(1, "0202"), 2, 2, 1, 80, 0, With(1, "0202")},
        {With(5, "7"), 10, 20, 1, 80, 0, With(5, "7")},
        {With(5, "0"), 10, 20, 1, 80, 0, With(5, "0")},
        {With(5, "6"), 10, 20, 6, 80, 0, With(5, "6")},
        {With(6, "90"), 10, 20, 1, 80, 0, With(6, "90")},
        {With(6, "19"), 10, 20, 1, 80, 0, With(6, "19")},
        {With(6, "20"), 10, 20, 1, 20, 0, With(6, "20")},
        {With(6, "55"), 10, 20, 1, 55, 0, With(6, "55")},
        {With(19, "21"), 10, 20, 1, 80, 0, With(19, "00")},
        {With(19, "-1"), 10, 20, 1, 80, 0, With(19, "00")},
        {With(19, "07"), 10, 20, 1, 80, 7, With(19, "07")},
        {With(19, "20"), 10, 20, 1, 80, 20, With(19, "20")},
    };
    for (const Repair& repair : repairs) {
        const Read read = ReadString(repair.stored);
        EXPECT_EQ(read.rules.CurrentBet, repair.bet) << repair.stored;
        EXPECT_EQ(read.rules.MaxBet, repair.maxBet) << repair.stored;
        EXPECT_EQ(read.rules.NumDecks, repair.decks) << repair.stored;
        EXPECT_EQ(read.rules.ReshufflePct, repair.share) << repair.stored;
        EXPECT_EQ(read.rules.DealDelay, repair.delay) << repair.stored;
        EXPECT_EQ(read.written, repair.written) << repair.stored;
    }
}

TEST(BlackjackRules, SwitchesAreOnForTInEitherCaseOnly) {
    // Position 8 holds HitSoft17; a lower-case t turns it on too.
    const Read read = ReadString(With(8, "t"));
    EXPECT_TRUE(read.rules.HitSoft17);
    // F, X, 1 and a space all read as off at positions 21, 22 and 15.
    for (const char* off : {"F", "X", "1", " "}) {
        EXPECT_FALSE(ReadString(With(21, off)).rules.ShowShuffleMsg) << off;
        EXPECT_FALSE(ReadString(With(22, off)).rules.OfferInsurance) << off;
        EXPECT_FALSE(ReadString(With(15, off)).rules.SurrenderOK) << off;
    }
}

// Positions 9, 10 and 11 as stored, and the one double-down choice they make.
TEST(BlackjackRules, TheThreeDoubleDownSwitchesMakeOneChoice) {
    struct Case {
        const char* stored;
        bool any;
        bool nineToEleven;
        bool tenOrEleven;
    };
    // T at position 9 wins over the rest. With 9 off, a T at 10 chooses nine to eleven. With both
    // off, ten or eleven is the fallback whatever 11 holds.
    const Case cases[] = {
        {"TTT", true, false, false}, {"TFF", true, false, false}, {"TFT", true, false, false},
        {"FFF", false, false, true}, {"FFT", false, false, true}, {"FTF", false, true, false},
        {"FTT", false, true, false},
    };
    for (const Case& c : cases) {
        const Read read = ReadString(With(9, c.stored));
        EXPECT_EQ(read.rules.DDAnyTotal, c.any) << c.stored;
        EXPECT_EQ(read.rules.DD9to11, c.nineToEleven) << c.stored;
        EXPECT_EQ(read.rules.DD10or11, c.tenOrEleven) << c.stored;
        // Exactly one choice holds; int{} makes the sum integer arithmetic.
        EXPECT_EQ(int{read.rules.DDAnyTotal} + read.rules.DD9to11 + read.rules.DD10or11, 1);
        // Only the values change; the string keeps what it held.
        EXPECT_EQ(read.written, With(9, c.stored)) << c.stored;
    }
}

// Whatever the string holds, however long, the values are playable and a second read of
// the written string changes nothing more.
TEST(BlackjackRules, AStringOfAnyLengthOrLettersReadsAsPlayableRules) {
    // The fixed seed gives the same 2000 strings on every run.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> character(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string stored(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : stored) {
            // Even rounds use any byte. Odd rounds draw from digits, T, F and minus, so more
            // strings look like numbers and switches.
            c = static_cast<char>(round % 2 == 0 ? character(random)
                                                 : "0123456789TF-"[character(random) % 13]);
        }
        const Read read = ReadString(stored);
        const BlackjackRules& r = read.rules;
        EXPECT_TRUE(r.MaxBet >= 2 && r.MaxBet <= 20 && r.MaxBet % 2 == 0) << stored;
        EXPECT_TRUE(r.CurrentBet >= 2 && r.CurrentBet <= r.MaxBet && r.CurrentBet % 2 == 0);
        EXPECT_TRUE(r.NumDecks >= 1 && r.NumDecks <= 6);
        EXPECT_TRUE(r.ReshufflePct >= 20 && r.ReshufflePct <= 80);
        EXPECT_TRUE(r.DealDelay >= 0 && r.DealDelay <= 20);
        EXPECT_EQ(int{r.DDAnyTotal} + r.DD9to11 + r.DD10or11, 1);
        // Only strings that already hold all 22 positions must keep their length and read the same
        // a second time.
        if (stored.size() >= 22) {
            EXPECT_EQ(read.written.size(), stored.size());
            const Read again = ReadString(read.written);
            EXPECT_EQ(again.written, read.written);
            EXPECT_EQ(again.rules.CurrentBet, r.CurrentBet);
            EXPECT_EQ(again.rules.MaxBet, r.MaxBet);
        }
    }
}

// A string shorter than its positions reads them as empty and grows when one is written.
TEST(BlackjackRules, AShortStringReadsItsMissingPositionsAsEmpty) {
    const Read empty = ReadString("");
    EXPECT_EQ(empty.rules.MaxBet, 20);
    // With nothing stored, the bet takes the maximum, 20, as an unreadable bet does above; the
    // missing switches read as off.
    EXPECT_EQ(empty.rules.CurrentBet, 20);
    EXPECT_EQ(empty.rules.NumDecks, 1);
    EXPECT_EQ(empty.rules.ReshufflePct, 80);
    EXPECT_FALSE(empty.rules.SurrenderOK);
    EXPECT_FALSE(empty.rules.OfferInsurance);
    // The repaired bet is written back, so the empty string grows.
    EXPECT_FALSE(empty.written.empty());

    const Read bets = ReadString("0820");
    EXPECT_EQ(bets.rules.CurrentBet, 8);
    EXPECT_EQ(bets.rules.MaxBet, 20);
    // "0820" needs no repair, so the short string is left as it is.
    EXPECT_EQ(bets.written, "0820");
}

TEST(BlackjackRules, NumbersAreWrittenAsTwoDigitsOneCharacterAtATime) {
    GameProfile profile;
    profile.GameString = kDefault;
    WriteDealDelay(profile, 7);
    WriteCurrentBet(profile, 4);
    WriteShowShuffleMsg(profile, false);
    WriteOfferInsurance(profile, false);
    // Each writer changes only its own positions: delay 7 becomes "07" at 19–20, bet 4 becomes
    // "04" at 1–2, and the two switches become F at 21 and 22.
    EXPECT_EQ(profile.GameString, "0420180FTFFTTTTFFF07FF");

    BlackjackRules rules;
    rules.MaxBet = 8;
    rules.NumDecks = 6;
    rules.ReshufflePct = 35;
    rules.HitSoft17 = true;
    rules.DDAnyTotal = false;
    rules.DD9to11 = true;
    rules.DDRepeat = false;
    rules.AceSplitting = false;
    WriteCasinoRules(profile, rules);
    // Positions 3 to 15 now carry the maximum, packs, share and switches from rules, while the bet
    // and delay keep the 04 and 07 written above.
    EXPECT_EQ(profile.GameString, "0408635TFTFFTFTFFF07FF");
}

}  // namespace
}  // namespace vantrell::blackjack
