#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services.h"

namespace vantrell {

// Thrown by FakeServices::EndProgram so that a test can see the program end.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
    int exitCode;
};

// Services that record what was shown and played and answer boxes from a script.
class FakeServices : public Services {
  public:
    struct PlayedSound {
        std::vector<std::uint8_t> image;
        bool wait;
    };

    BoxAnswer ShowMessage(const MessageRequest& request) override;
    void PlaySound(const std::vector<std::uint8_t>& wavImage, bool wait) override;
    std::optional<std::vector<std::uint8_t>> LoadResource(const std::string& name,
                                                          const std::string& type) override;
    // The names of the sounds played so far, in order ("DROPCARD").
    std::vector<std::string> SoundNames() const;
    Date Today() override { return today; }
    void WaitWithEvents(int milliseconds) override { waitedMs += milliseconds; }
    void PrintText(const std::vector<std::string>& lines, int pointSize) override;
    [[noreturn]] void EndProgram(int exitCode) override { throw ProgramEnded(exitCode); }
    void ShowPlayerNamesDialog(Framework& framework) override;

    // Answers for the next boxes, in order; a box without a scripted answer gets the
    // default button (or the first).
    std::deque<BoxAnswer> answers;
    std::vector<MessageRequest> messages;
    std::vector<PlayedSound> sounds;
    std::vector<std::string> printedLines;
    int printedPointSize = 0;
    int waitedMs = 0;
    Date today{2026, 12, 12};
    // Resources the fake knows, by upper-cased "TYPE/NAME"; every name is known when empty.
    std::vector<std::string> missingResources;
    int namesDialogShown = 0;
    std::function<void(Framework&)> onNamesDialog;
};

}  // namespace vantrell
