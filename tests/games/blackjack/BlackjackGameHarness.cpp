/*
 * Helpers behind BlackjackGameTest: they build rules strings from the default, run held paced
 * steps, script the shoe, click through deals and read back the table. Load must come before Next,
 * Deal and the readers, because they all go through game. Next turns card names into the values
 * the shoe's deck needs. It queues them on the ScriptedRandom that the constructor told the
 * framework's random to use, so the next deal takes exactly those cards.
 */
#include "BlackjackGameHarness.h"

#include <algorithm>

#include "BlackjackConstants.h"
#include "Card.h"
#include "EntryRoutine.h"
#include "Insurance.h"

namespace vantrell::blackjack {

std::string RulesWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::string rules = BlackjackConstants().DefaultGameString;
    for (const auto& [position, text] : changes) {
        // Positions count from 1, so {{5, "6"}} replaces the fifth character; text longer than one
        // character also overwrites the positions that follow.
        rules.replace(static_cast<std::size_t>(position - 1), text.size(), text);
    }
    return rules;
}

void HeldPacer::RunAll() {
    // A step may hold new steps through After. They join the end of the queue, so the loop ends
    // only when no step holds another.
    while (!steps.empty()) {
        // The step leaves the queue before it runs, so any steps it holds land behind the ones
        // still waiting.
        std::function<void()> step = std::move(steps.front());
        steps.erase(steps.begin());
        step();
    }
}

BlackjackGameTest::BlackjackGameTest() {
    framework = std::make_unique<Framework>(services, folder.Path());
    EXPECT_EQ(PrepareGame(*framework, BlackjackConstants()), 0);
    framework->random.Use(script);
}

void BlackjackGameTest::Load(const std::string& rules, const std::string& player) {
    framework->profile.GameString = rules;
    framework->profile.Player(1).Name = player;
    game = std::make_unique<BlackjackGame>(*framework);
    game->SetDialogs(&dialogs);
    game->Load();
}

void BlackjackGameTest::Next(const std::vector<std::string>& cards) {
    std::vector<int> numbers;
    for (const std::string& name : cards) {
        const std::optional<vantrell::Card> card = vantrell::Card::Parse(name);
        // An ASSERT here returns from Next alone, leaving the script unchanged for the rest of the
        // test.
        ASSERT_TRUE(card) << name;
        numbers.push_back(card->Number());
    }
    // ValuesToDeal gives no value when the loaded game's deck cannot deal those cards next.
    const auto values = game->Options().Shoe().Deck().ValuesToDeal(numbers);
    ASSERT_TRUE(values) << "the shoe cannot deal those cards";
    script.Add(*values);
}

void BlackjackGameTest::Deal(const std::vector<std::string>& cards,
                             const std::vector<std::string>& clicks) {
    Next(cards);
    // The cards are queued before cmdDeal is clicked, so the deal draws them.
    Click("cmdDeal");
    for (const std::string& control : clicks) {
        Click(control);
    }
}

std::string BlackjackGameTest::Shown(int hand, int i) const {
    const Control& place = game->table[CardPlace(hand, i)];
    // A hidden place and a place with no picture both read as empty.
    if (!place.visible || place.picture.kind == Picture::Kind::None) {
        return "";
    }
    if (place.picture.kind == Picture::Kind::Back) {
        return "back";
    }
    return vantrell::Card::FromNumber(place.picture.number).ShortName();
}

std::string BlackjackGameTest::Text(const std::string& control) const {
    return game->table[control].text;
}

bool BlackjackGameTest::Enabled(const std::string& control) const {
    return game->table[control].enabled;
}

void BlackjackGameTest::InsureWith(int amount) {
    // The amount is captured by value because the handler runs later, when the game asks.
    dialogs.onInsurance = [amount](Insurance& insurance) {
        // Zero or a negative amount clicks OK without choosing Yes; RoundCase passes -1 this way.
        if (amount > 0) {
            insurance.Choose(Insurance::kYes);
            insurance.SetAmount(amount);
        }
        insurance.ClickOk();
    };
}

int BlackjackGameTest::TimesPlayed(const std::string& sound) const {
    const std::string image = "WAVS/" + sound;
    return static_cast<int>(
        std::count_if(services.sounds.begin(), services.sounds.end(), [&image](const auto& played) {
            return std::string(played.image.begin(), played.image.end()) == image;
        }));
}

std::string BlackjackGameTest::RecordText() const {
    std::string text;
    // Index 0 is skipped; fields 1 onward are joined with single spaces, which gives the 19-field
    // strings RoundStatsTest compares.
    for (std::size_t k = 1; k < game->StatsRecord.size(); ++k) {
        text += (k > 1 ? " " : "") + game->StatsRecord[k];
    }
    return text;
}

}  // namespace vantrell::blackjack
