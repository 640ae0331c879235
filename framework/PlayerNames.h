#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlayerNameText.h"

namespace vantrell {

class Framework;

constexpr std::size_t kMaxNameLength = 12;  // characters, not bytes
constexpr const char* kComputerName = "Computer";

// The option buttons optnumPlayers(0) to (2).
enum NumberOfPlayersOption { kOptOne = 0, kOptOneVsComputer = 1, kOptTwo = 2 };

// The player-names dialog without its window: what its controls show and what their
// events do. The window renders this state after every event and forwards the events;
// boxes are indexed 0 (player 1) and 1 (player 2) like the controls.
class PlayerNames {
  public:
    // Opens the dialog: reads the profile and, with the launcher, the player register.
    explicit PlayerNames(Framework& framework);

    const std::string& AttributesCode() const { return code_; }
    int Sides() const { return sides_; }
    // Combo boxes with the register's names instead of plain text boxes.
    bool RegisterMode() const { return registerMode_; }
    // The list of both combo boxes.
    const std::vector<std::string>& NameChoices() const { return nameChoices_; }
    std::string NameCaption(int box) const;
    const std::string& NameText(int box) const;
    bool Player2Visible() const { return player2Visible_; }
    bool Player2Enabled() const { return player2Enabled_; }
    bool OptionEnabled(int option) const;
    int SelectedOption() const { return selected_; }
    bool AskEveryTime() const { return askEveryTime_; }
    // The box that should take the keyboard focus now, once.
    std::optional<int> TakeFocusRequest();

    // The user changed a box's text; a text box keeps at most 12 characters.
    void SetNameText(int box, std::string_view text);
    void ClickOption(int option);
    void SetAskEveryTime(bool ticked) { askEveryTime_ = ticked; }
    // Returns true when the names were accepted and the dialog closes.
    bool ClickOk();
    // Writes the current names back unchanged; the dialog closes.
    void ClickCancel();

  private:
    std::string CurrentName(int slot) const;
    std::string NameFromBox(int box) const;
    std::string SecondName(const std::string& fromBox) const;
    bool Refuse(const std::string& text, int box, bool exclamation = false);
    void SetPlayer2Line(bool enable);
    void SetPlayer2Name(const std::string& name);
    void FocusName(int box) { focusRequest_ = box; }
    // What choosing one player, the computer or a second person does to the second line.
    void OnePlayerChosen();
    void ComputerChosen();
    void SecondPersonChosen();
    void WriteNames();
    void FillRegister();

    Framework& framework_;
    std::string code_;
    int sides_ = 1;
    bool registerMode_ = false;
    std::vector<std::string> nameChoices_;
    std::array<std::string, 2> boxText_;
    bool player2Visible_ = true;
    bool player2Enabled_ = true;
    std::array<bool, 3> optionEnabled_{true, true, true};
    int selected_ = kOptOne;
    bool askEveryTime_ = false;
    std::optional<int> focusRequest_;
};

}  // namespace vantrell
