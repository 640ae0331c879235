/*
 * Declares the Services implementation that the running program uses, which shows real dialogs and
 * reads the real clock through Qt. Sounds go to a SoundLibrary that this object owns. EndProgram
 * never returns.
 */
#pragma once

#include <memory>

#include "Services.h"

namespace vantrell {

class SoundLibrary;

// The real services: Qt message boxes, sounds from memory, the clock and printing.
class QtServices : public Services {
  public:
    QtServices();
    ~QtServices() override;

    BoxAnswer ShowMessage(const MessageRequest& request) override;
    void PlaySound(const std::vector<std::uint8_t>& wavImage, bool wait) override;
    std::optional<std::vector<std::uint8_t>> LoadResource(const std::string& name,
                                                          const std::string& type) override;
    Date Today() override;
    void WaitWithEvents(int milliseconds) override;
    void PrintText(const std::vector<std::string>& lines, int pointSize) override;
    void ShowPlayerNamesDialog(Framework& framework) override;
    [[noreturn]] void EndProgram(int exitCode) override;

  private:
    // Made in the constructor and destroyed with the services, which closes any open player.
    std::unique_ptr<SoundLibrary> sound_;
};

}  // namespace vantrell
