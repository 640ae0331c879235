/*
 * Holds the state of the player-names dialog and acts on its events. The constructor reads a
 * three-letter attribute code, the number of sides and the stored names from the profile, and the
 * player register when the launcher is present; it then fixes which option buttons are enabled and
 * which one is selected. Option clicks change sides_, the second name line and the focus request.
 * ClickOk checks both names, stores them capitalised and truncated in the profile, writes them
 * out, and updates settings options 1 and 3. The window reads the getters after each event and
 * takes the focus request once.
 */
#include "PlayerNames.h"

#include <algorithm>
#include <cstdint>

#include "Framework.h"
#include "GameCore.h"
#include "GameIntf.h"
#include "PlayerNameText.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr const char* kEnterNameMessage = "Please enter a player's name";
constexpr const char* kEnterSecondNameMessage = "Please enter a #2 player's name";
constexpr const char* kSecondNameCannotBe = "The #2 player's name cannot be ";
constexpr const char* kUnstorableNameMessage =
    "A player's name cannot contain line breaks or control characters, or be enclosed in "
    "square brackets.";

// What the option buttons offer for each player attributes code.
struct OptionRule {
    // A three-character player attributes code, as built by PlayerAttributes.
    const char* code;
    // Indexed by kOptOne, kOptOneVsComputer and kOptTwo.
    std::array<bool, 3> enabled;
    // The initially selected option, worked out from the stored number of sides and whether the
    // stored player 2 is the computer.
    int (*selected)(int sides, bool player2IsComputer);
};

// A code not listed here keeps the member defaults: all three options enabled and kOptOne
// selected. For example, "12C" with sides 2 and a stored player 2 of "computer" selects
// kOptOneVsComputer.
constexpr std::array<OptionRule, 7> kOptionRules = {{
    {"11N", {true, false, false}, [](int, bool) { return int{kOptOne}; }},
    {"11A", {false, true, false}, [](int, bool) { return int{kOptOneVsComputer}; }},
    {"11C",
     {true, true, false},
     [](int sides, bool) { return sides != 1 ? int{kOptOneVsComputer} : int{kOptOne}; }},
    {"12N",
     {true, false, true},
     [](int sides, bool) { return sides != 1 ? int{kOptTwo} : int{kOptOne}; }},
    {"12A",
     {false, true, true},
     [](int, bool computer) { return computer ? int{kOptOneVsComputer} : int{kOptTwo}; }},
    {"12C",
     {true, true, true},
     [](int sides, bool computer) {
         if (sides == 1) {
             return int{kOptOne};
         }
         return computer ? int{kOptOneVsComputer} : int{kOptTwo};
     }},
    {"22N", {false, false, true}, [](int, bool) { return int{kOptTwo}; }},
}};

// Codes whose dialog hides player 2's line.
bool IsOneSideCode(const std::string& code) {
    return code == "11N" || code == "11A" || code == "11C";
}

// Compared without regard to case, so "COMPUTER" also counts as the computer.
bool IsComputer(std::string_view name) {
    return EqualsIgnoringCase(name, kComputerName);
}

}  // namespace

PlayerNames::PlayerNames(Framework& framework) : framework_(framework) {
    const GameProfile& profile = framework.profile;
    code_ = PlayerAttributes(profile);
    // The first settings character holds the number of sides.
    sides_ = static_cast<int>(NumericValue(GetOption(profile, 1)));

    // FillRegister must run before the box texts are set, because registerMode_ decides below
    // whether they are truncated.
    if (profile.LauncherPresent) {
        FillRegister();
    }
    boxText_ = {CurrentName(1), CurrentName(2)};
    if (!registerMode_) {
        // In register mode the combo text is kept whole here and cut to 12 characters only when
        // read back in NameFromBox.
        boxText_[0] = FirstCharacters(boxText_[0], kMaxNameLength);
        boxText_[1] = FirstCharacters(boxText_[1], kMaxNameLength);
    }

    player2Visible_ = !IsOneSideCode(code_);
    const auto rule = std::find_if(kOptionRules.begin(), kOptionRules.end(),
                                   [this](const OptionRule& r) { return code_ == r.code; });
    if (rule != kOptionRules.end()) {
        optionEnabled_ = rule->enabled;
        selected_ = rule->selected(sides_, IsComputer(CurrentName(2)));
    }
    // Player 2's line is usable only while two people are chosen.
    if (player2Visible_ && code_ != "22N") {
        player2Enabled_ = selected_ == kOptTwo;
    }
    askEveryTime_ = GetOption(profile, 3) == "A";
    FocusName(0);
}

void PlayerNames::FillRegister() {
    int count = 0;
    std::vector<std::string> names(1);
    // The register's names are read into index 1 up to count; slot 0 is unused.
    if (ReadPlayerSection(framework_, "Register", count, names) != kStatusDone) {
        return;
    }
    for (int i = 1; i <= count; ++i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (IsStorablePlayerName(name)) {
            nameChoices_.push_back(name);
        }
    }
    // Register mode needs at least one storable register name; otherwise the dialog shows plain
    // text boxes.
    registerMode_ = !nameChoices_.empty();
    if (!registerMode_) {
        return;
    }
    // The stored current names join the choices unless they are already listed (compared without
    // regard to case), empty, or the computer.
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string name = CurrentName(slot);
        const bool known = std::any_of(
            nameChoices_.begin(), nameChoices_.end(),
            [&name](const std::string& choice) { return EqualsIgnoringCase(choice, name); });
        if (!known && !name.empty() && !IsComputer(name)) {
            nameChoices_.push_back(name);
        }
    }
}

// An unstorable stored name is shown as an empty box rather than passed on.
std::string PlayerNames::CurrentName(int slot) const {
    const std::string& name = framework_.profile.Player(slot).Name;
    return IsStorablePlayerName(name) ? name : std::string();
}

std::string PlayerNames::NameCaption(int box) const {
    // Box 0 is captioned as player #1.
    const std::string number = std::to_string(box + 1);
    if (registerMode_) {
        return "Enter or select player #" + number + " name";
    }
    return "Enter name of player #" + number;
}

const std::string& PlayerNames::NameText(int box) const {
    return boxText_.at(static_cast<std::size_t>(box));
}

bool PlayerNames::OptionEnabled(int option) const {
    return optionEnabled_.at(static_cast<std::size_t>(option));
}

// Clears the request, so a second call returns nothing until the next FocusName.
std::optional<int> PlayerNames::TakeFocusRequest() {
    std::optional<int> request = focusRequest_;
    focusRequest_.reset();
    return request;
}

void PlayerNames::SetNameText(int box, std::string_view text) {
    std::string& held = boxText_.at(static_cast<std::size_t>(box));
    // Text boxes are cut to 12 characters as the user types; combo boxes keep the full text.
    held = registerMode_ ? std::string(text) : FirstCharacters(text, kMaxNameLength);
}

void PlayerNames::SetPlayer2Line(bool enable) {
    player2Enabled_ = enable;
}

void PlayerNames::SetPlayer2Name(const std::string& name) {
    boxText_[1] = name;
}

void PlayerNames::OnePlayerChosen() {
    sides_ = 1;
    SetPlayer2Name("");
    FocusName(0);
    SetPlayer2Line(false);
}

void PlayerNames::ComputerChosen() {
    SetPlayer2Name(kComputerName);
    FocusName(0);
    SetPlayer2Line(false);
}

void PlayerNames::SecondPersonChosen() {
    SetPlayer2Line(true);
    if (boxText_[1] == kComputerName) {
        SetPlayer2Name("");
    }
    FocusName(1);
}

void PlayerNames::ClickOption(int option) {
    // Clicks on disabled options are ignored and leave the selection unchanged.
    if (!OptionEnabled(option)) {
        return;
    }
    selected_ = option;
    if (code_ == "11C") {
        // With "11C" the option index is the side count minus one: kOptOne gives 1 and
        // kOptOneVsComputer gives 2.
        sides_ = option + 1;
    } else if (code_ == "12N") {
        if (option == kOptTwo) {
            SetPlayer2Line(true);
            sides_ = 2;
            FocusName(1);
        } else if (option == kOptOne) {
            OnePlayerChosen();
        }
    } else if (code_ == "12A") {
        // "12A" leaves sides_ as it was; only the second line changes.
        if (option == kOptOneVsComputer) {
            ComputerChosen();
        } else {
            SecondPersonChosen();
        }
    } else if (code_ == "12C") {
        if (option == kOptOne) {
            OnePlayerChosen();
        } else if (option == kOptOneVsComputer) {
            sides_ = 2;
            ComputerChosen();
        } else {
            sides_ = 2;
            SecondPersonChosen();
        }
    }
}

std::string PlayerNames::NameFromBox(int box) const {
    const std::string& text = NameText(box);
    // Register-mode text is truncated here, then blanks are trimmed in both modes.
    return TrimBlanks(registerMode_ ? FirstCharacters(text, kMaxNameLength) : text);
}

std::string PlayerNames::SecondName(const std::string& fromBox) const {
    // The stored second name is used only while one side plays. With two sides, or when nothing is
    // stored, the computer takes the second place.
    const auto oneSide = [this] {
        const std::string stored = CurrentName(2);
        return sides_ == 2 || stored.empty() ? std::string(kComputerName) : stored;
    };
    if (IsOneSideCode(code_)) {
        return oneSide();
    }
    if (code_ == "22N") {
        return fromBox;
    }
    if (sides_ == 1) {
        return oneSide();
    }
    // For mixed codes with two sides, the computer option overrides whatever the second box holds.
    return selected_ == kOptOneVsComputer ? std::string(kComputerName) : fromBox;
}

// Returns false so that ClickOk can return the refusal directly, with the focus moved to the
// offending box.
bool PlayerNames::Refuse(const std::string& text, int box, bool exclamation) {
    MessageRequest request;
    request.title = framework_.ProgramTitle();
    request.text = text;
    request.icon = exclamation ? BoxIcon::Exclamation : BoxIcon::None;
    request.buttons = BoxButtons::Ok;
    framework_.services.ShowMessage(request);
    FocusName(box);
    return false;
}

// The checks run in box order: the first name must be non-empty and storable, then the second,
// then the computer test; only then is the profile changed.
bool PlayerNames::ClickOk() {
    std::string name1 = NameFromBox(0);
    if (name1.empty()) {
        return Refuse(kEnterNameMessage, 0);
    }
    if (!IsStorablePlayerName(name1)) {
        return Refuse(kUnstorableNameMessage, 0, true);
    }
    const std::string fromBox = NameFromBox(1);
    std::string name2 = SecondName(fromBox);
    if (name2.empty()) {
        return Refuse(kEnterSecondNameMessage, 1);
    }
    if (!IsStorablePlayerName(name2)) {
        return Refuse(kUnstorableNameMessage, 1, true);
    }
    // Covers the cases where a second person was chosen. For example, "12C" with kOptTwo selected,
    // sides 2 and a typed "computer" is refused, while the same text under kOptOneVsComputer is
    // accepted.
    const bool computerRefused =
        code_ == "12N" || code_ == "22N" ||
        ((code_ == "12A" || code_ == "12C") && selected_ != kOptOneVsComputer);
    if (IsComputer(name2) && sides_ == 2 && computerRefused) {
        return Refuse(std::string(kSecondNameCannotBe) + kComputerName, 1);
    }

    GameProfile& profile = framework_.profile;
    // Names are cut to 12 characters again, because SecondName may return a stored name of any
    // length.
    profile.Player(1).Name = WithCapitalFirstLetter(FirstCharacters(name1, kMaxNameLength));
    profile.Player(2).Name = WithCapitalFirstLetter(FirstCharacters(name2, kMaxNameLength));
    WriteNames();
    // The number of sides is written to settings position 1 after WriteNames has run.
    SetOption(profile, std::to_string(sides_), 1);
    if (askEveryTime_) {
        SetOption(profile, "A", 3);
    } else if (GetOption(profile, 3) == "A") {
        SetOption(profile, "N", 3);
    }
    return true;
}

void PlayerNames::ClickCancel() {
    WriteNames();
}

void PlayerNames::WriteNames() {
    const GameProfile& profile = framework_.profile;
    if (profile.LauncherPresent) {
        // The element at index 0 is empty, because section entries are numbered from 1, as in
        // FillRegister.
        WritePlayerSection(framework_, "Current Players", 2,
                           {"", profile.Player(1).Name, profile.Player(2).Name});
    } else {
        WriteGameIni(framework_);
    }
}

}  // namespace vantrell
