/*
 * Test doubles and setup for the Blackjack option tests. FakeDialogs counts each dialog shown and
 * passes it to the test's handler. If the handler leaves the dialog open, FakeDialogs closes it
 * the way a cancel or a window close would. BlackjackTest builds a Framework over the fake
 * services in a temporary folder, prepares the game, and then builds BlackjackOptions on the fake
 * dialogs. LoadRules must run before anything reads the rules.
 */
#include "BlackjackFixture.h"

#include <algorithm>

#include "BlackjackConstants.h"
#include "DeckNotice.h"
#include "EntryRoutine.h"
#include "GameControls.h"
#include "Insurance.h"
#include "Options.h"

namespace vantrell::blackjack {

namespace {

// Runs the test's handler on the dialog, or closes it the way a cancel does.
template <typename Model, typename Close>
void Play(const std::function<void(Model&)>& handler, Model& model, int& shown, Close close) {
    // The count rises even when no handler is set, so a test can check that a dialog appeared.
    ++shown;
    if (handler) {
        handler(model);
    }
    // A handler that already clicked OK, Apply or Cancel has closed the dialog, so only a dialog
    // still open gets the fallback close.
    if (model.IsOpen()) {
        close(model);
    }
}

}  // namespace

void FakeDialogs::ShowOptions(Options& model) {
    Play(onOptions, model, optionsShown, [](Options& m) { m.ClickCancel(); });
}

// The notice and insurance dialogs fall back to a window close rather than a Cancel button.
void FakeDialogs::ShowDeckNotice(DeckNotice& model) {
    Play(onDeckNotice, model, noticesShown, [](DeckNotice& m) { m.WindowClosed(); });
}

void FakeDialogs::ShowGameControls(GameControls& model) {
    Play(onGameControls, model, controlsShown, [](GameControls& m) { m.ClickCancel(); });
}

void FakeDialogs::ShowInsurance(Insurance& model) {
    Play(onInsurance, model, insuranceShown, [](Insurance& m) { m.WindowClosed(); });
}

// Help is only recorded, so a test can check which path and page were asked for.
void FakeDialogs::ShowHelpFile(const std::string& path, const std::string& page) {
    helpPath = path;
    helpPage = page;
}

BlackjackTest::BlackjackTest() {
    // A nonzero result from PrepareGame fails the test but does not stop the constructor.
    framework = std::make_unique<Framework>(services, folder.Path());
    EXPECT_EQ(PrepareGame(*framework, BlackjackConstants()), 0);
    options = std::make_unique<BlackjackOptions>(*framework, dialogs);
}

void BlackjackTest::LoadRules(const std::string& rulesString) {
    // The string goes on the profile first because Load reads the rules from there.
    framework->profile.GameString = rulesString;
    options->Load();
}

int BlackjackTest::TimesPlayed(const std::string& sound) const {
    // The fake's sound images are their resource's "TYPE/NAME".
    const std::string image = "WAVS/" + sound;
    return static_cast<int>(
        std::count_if(services.sounds.begin(), services.sounds.end(), [&image](const auto& played) {
            // The image is a byte range, so it is copied into a string before the comparison; for
            // example, "SHUFFLE" matches "WAVS/SHUFFLE".
            return std::string(played.image.begin(), played.image.end()) == image;
        }));
}

}  // namespace vantrell::blackjack
