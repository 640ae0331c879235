#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrell {

class Framework;

enum class BoxIcon { None, Critical, Question, Exclamation, Information };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string title;
    std::string text;  // CR, LF and CR LF are each shown as one line break
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    // Which button Enter presses; the first button when unset.
    std::optional<BoxAnswer> defaultButton;
};

struct Date {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const Date&) const = default;
};

// Everything the core needs from the outside world. The Qt program hands in the
// real implementation; tests hand in a fake that records and answers from a script.
class Services {
  public:
    virtual ~Services() = default;

    virtual BoxAnswer ShowMessage(const MessageRequest& request) = 0;

    // Plays a whole RIFF WAVE image from memory. A new sound stops the one playing.
    // With wait, returns when the sound has ended (or after a bound, when no audio
    // device ever finishes it).
    virtual void PlaySound(const std::vector<std::uint8_t>& wavImage, bool wait) = 0;

    // The bytes of a built-in resource, name matched without regard to case.
    virtual std::optional<std::vector<std::uint8_t>> LoadResource(const std::string& name,
                                                                  const std::string& type) = 0;

    virtual Date Today() = 0;

    // Keeps window events going while time passes.
    virtual void WaitWithEvents(int milliseconds) = 0;

    // Prints lines of text at the given point size on a printer the user picks.
    virtual void PrintText(const std::vector<std::string>& lines, int pointSize) = 0;

    // The player-names dialog, modal. Returns when the user has closed it.
    virtual void ShowPlayerNamesDialog(Framework& framework) { (void)framework; }

    // Closes every window and ends the process with the given code. Never returns.
    [[noreturn]] virtual void EndProgram(int exitCode) = 0;
};

}  // namespace vantrell
