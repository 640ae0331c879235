/*
 * Turns a settled deal into the player's lifetime record, lays out the "Lifetime Statistics"
 * window that reads that record back, and formats the top winner's best score. The record is a
 * vector of number texts indexed by StatsField, with slot 0 unused. AddRoundToStats writes slots 1
 * to 19, and each figure of BlackjackStatsLayout names the same slot numbers it reads. The layout
 * and the record must therefore keep the same numbering.
 */
#include "BlackjackStats.h"

#include "Format.h"
#include "GameShell.h"

namespace vantrell::blackjack {

namespace {

const char* const kMoney = "$###,##0";
const char* const kMoneyPerHand = "$###,##0.00";
const char* const kRatio = "##0.00";

// Each figure is kept as text. GameShell::StringAdd gives the slot its new text from the old text
// and the amount, which may be negative.
void Add(StatsValues& record, int field, long long amount) {
    std::string& slot = record[static_cast<std::size_t>(field)];
    slot = GameShell::StringAdd(slot, amount);
}

// A money-per-hand figure: field `amount` divided by the fields in `hands`, shown in the cents
// format, with "$0" as Quotient's other text.
StatsFigure PerHand(int amount, std::vector<int> hands) {
    return Quotient({amount}, std::move(hands), kMoneyPerHand, "$0");
}

}  // namespace

void AddRoundToStats(StatsValues& record, const std::array<HandRecord, 3>& hands, int dealBet) {
    // Slots 1 to kStatsFields must exist before any Add. A short or empty record is padded with
    // "0" texts, and slot 0 stays unused.
    if (record.size() < kStatsFields + 1) {
        record.resize(kStatsFields + 1, "0");
    }
    // A split hand that was never dealt stays kOpen. A status other than kOpen marks the deal as a
    // split, so both player hands then count as split hands.
    const bool split = hands[2].Status != kOpen;
    for (const std::size_t index : {std::size_t{1}, std::size_t{2}}) {
        const HandRecord& hand = hands[index];
        switch (hand.Status) {
            // A surrender counts as a lost hand but not as a stand, and its amount also goes to
            // the surrender total.
            case kSurrendered:
                Add(record, kSurrenders, 1);
                Add(record, kHandsLost, 1);
                Add(record, kSurrenderAmount, hand.Amount);
                break;
            case kPush:
                Add(record, kHandsPushed, 1);
                break;
            case kLost:
                Add(record, kHandsLost, 1);
                Add(record, kStands, 1);
                break;
            case kLostToBlackjack:
                Add(record, kHandsLost, 1);
                Add(record, kDealerBlackjacks, 1);
                Add(record, kStands, 1);
                break;
            // A bust counts as a loss and a bust, but not as a stand.
            case kBust:
                Add(record, kHandsLost, 1);
                Add(record, kBusts, 1);
                break;
            case kWon:
                Add(record, kHandsWon, 1);
                Add(record, kStands, 1);
                break;
            case kBlackjack:
                Add(record, kHandsWon, 1);
                Add(record, kPlayerBlackjacks, 1);
                Add(record, kStands, 1);
                break;
            // An open hand, or any other status, adds nothing at all, not even to the amount won.
            default:
                continue;
        }
        // Every counted hand adds its amount, a push included, before the push leaves the double
        // and split counts.
        Add(record, kAmountWon, hand.Amount);
        if (hand.Status == kPush) {
            continue;
        }
        // A bet above the deal's bet marks a doubled hand. An amount below 1 counts as lost, so a
        // doubled hand that nets 0 counts as a lost double. For example, a deal bet of 10 doubled
        // to 20 that wins 20 adds one double won and 20 to the double amount.
        if (hand.Bet > dealBet) {
            Add(record, hand.Amount < 1 ? kDoublesLost : kDoublesWon, 1);
            Add(record, kDoubleAmount, hand.Amount);
        }
        if (split) {
            Add(record, hand.Amount < 1 ? kSplitsLost : kSplitsWon, 1);
            Add(record, kSplitAmount, hand.Amount);
        }
    }
    // Only the first hand carries insurance. A won insurance bet adds twice its stake, so a bet of
    // 5 adds 10. A lost one subtracts the stake.
    const HandRecord& first = hands[1];
    if (first.InsStatus == kInsuranceWon) {
        Add(record, kInsuranceBetsWon, 1);
        Add(record, kInsuranceAmount, 2LL * first.InsBet);
    } else if (first.InsStatus == kInsuranceLost) {
        Add(record, kInsuranceBetsLost, 1);
        Add(record, kInsuranceAmount, -first.InsBet);
    }
}

StatsLayout BlackjackStatsLayout() {
    StatsLayout layout;
    layout.width = 9480;
    layout.height = 5850;
    layout.caption = "Lifetime Statistics";
    layout.background = 0xC0C0FF;
    layout.buttonsTakeBackground = false;
    layout.title = {false,
                    "lblName",
                    "",
                    {120, 120, 9240, 390},
                    FontSpec{"MS Sans Serif", 13.5, true, true},
                    Align::Center,
                    0x0000FF};
    layout.listStyle = {720,      345,      285, 60, FontSpec{"MS Sans Serif", 8.25, true},
                        0x404040, 0x0000FF, true};
    // The numbers in these figures are StatsField slots: 1 to 3 are wins, losses and pushes, 4 is
    // the amount won, 9 to 11 are doubles, 12 to 14 are splits, and 15 to 17 are insurance.
    layout.lists = {
        {60,
         2400,
         2520,
         2160,
         {
             {"Number of hands played", "lblHands", {SumOf({1, 2, 3})}},
             {"Wins, Loses, Pushes", "lblWLP", {StoredNumber(1), StoredNumber(2), StoredNumber(3)}},
             {"Win/Lose ratio", "lblWLRatio", {Quotient({1}, {2}, kRatio, "0.00")}},
             {"Total amount won (lost)", "lblTotal", {FormattedNumber(4, kMoney)}},
             {"Amount won (lost) per hand", "lblPerHand", {PerHand(4, {1, 2, 3})}},
             {"Number of stands", "lblStands", {StoredNumber(5)}},
             {"Number of busts", "lblBusts", {StoredNumber(6)}},
             {"Stand/Busts ratio", "lblSBRatio", {Quotient({5}, {6}, kRatio, "0.00")}},
             {"Number of Blackjacks", "lblBlackjacks", {StoredNumber(7)}},
             {"Number Dealer Blackjacks", "lblDealerBJ", {StoredNumber(8)}},
             {"Number of Surrenders", "lblSurrenders", {StoredNumber(18)}},
             {"Surrender amount lost", "lblSurrenderAmount", {FormattedNumber(19, kMoney)}},
         }},
        {4800,
         2400,
         7260,
         2100,
         {
             {"Number of Double Downs ", "lblDoubles", {SumOf({9, 10})}},
             {"DD hands Won, Lost", "lblDDWL", {StoredNumber(9), StoredNumber(10)}},
             {"DD amount won (lost)", "lblDDAmount", {FormattedNumber(11, kMoney)}},
             {"Amount won (lost) per hand", "lblDDPerHand", {PerHand(11, {9, 10})}},
             {"Number of Splits", "lblSplits", {SumOf({12, 13})}},
             {"Split hands Won, Lost", "lblSplitWL", {StoredNumber(12), StoredNumber(13)}},
             {"Split amount won (lost)", "lblSplitAmount", {FormattedNumber(14, kMoney)}},
             {"Amount won (lost) per hand", "lblSplitPerHand", {PerHand(14, {12, 13})}},
             {"Number of Insurance Bets", "lblInsurance", {SumOf({15, 16})}},
             {"Insurance bets Won, Lost", "lblInsWL", {StoredNumber(15), StoredNumber(16)}},
             {"Insurance amount won (lost)", "lblInsAmount", {FormattedNumber(17, kMoney)}},
         }},
    };
    // Clearing zeroes the record in memory; the game then writes it.
    // Field by field: GCC 12 at -O2 takes the braced temporary's string for uninitialised.
    layout.clear.button = {"&Clear my stats", {6120, 4920, 1155, 495}};
    layout.clear.question = "Clear all your statistics and start over.\r\r\nAre you sure?";
    layout.clear.deletesSection = false;
    layout.ok = {"&Done", {7440, 4920, 1155, 495}};
    return layout;
}

std::string TopScoreText(const std::string& bestScore, const std::string& attribute) {
    // A text that is not a number, such as an empty best, is shown as it stands.
    if (!IsNumber(bestScore)) {
        return bestScore;
    }
    const double value = DecimalValue(bestScore);
    // A best of nothing shows its zero rather than a bare unit.
    if (attribute == "$") {
        return value == 0 ? "$0" : FormatNumber(value, "$###,###,###");
    }
    if (attribute == "P") {
        return (value == 0 ? "0" : FormatNumber(value, "#,###,###")) + " pts.";
    }
    // The count format ends in a 0 digit, so a zero count shows "0" without a special case, and
    // 1234567 shows as "1,234,567".
    if (attribute == "C") {
        return FormatNumber(value, "#,###,###,##0");
    }
    // An attribute other than "$", "P" or "C" leaves the score as it is.
    return bestScore;
}

}  // namespace vantrell::blackjack
