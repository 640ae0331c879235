/*
 * Test double for the program's services. It records each message box, sound and printout in
 * public fields that a test reads back. It answers boxes from the scripted answers queue first. It
 * stands in for resources with the text of their own key. LoadResource and SoundNames work as a
 * pair: a loaded image is the bytes of "TYPE/NAME", so once that image is played, SoundNames
 * recovers the name by cutting the key at the slash.
 */
#include "FakeServices.h"

#include "Text.h"

namespace vantrell {

// Every request is recorded before it is answered, so boxes answered from the script still appear
// in messages.
BoxAnswer FakeServices::ShowMessage(const MessageRequest& request) {
    messages.push_back(request);
    if (!answers.empty()) {
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no scripted answer, the request's own default button wins. Failing that, a yes/no box
    // gets Yes and any other box gets Ok.
    if (request.defaultButton) {
        return *request.defaultButton;
    }
    switch (request.buttons) {
        case BoxButtons::YesNo:
        case BoxButtons::YesNoCancel:
            return BoxAnswer::Yes;
        default:
            return BoxAnswer::Ok;
    }
}

void FakeServices::PlaySound(const std::vector<std::uint8_t>& wavImage, bool wait) {
    sounds.push_back({wavImage, wait});
}

std::optional<std::vector<std::uint8_t>> FakeServices::LoadResource(const std::string& name,
                                                                    const std::string& type) {
    // Both parts are upper-cased, so matching ignores case. For example, type "wavs" and name
    // "dropcard" give the key "WAVS/DROPCARD", which matches a missing entry written in any case.
    const std::string key = UpperCase(type) + "/" + UpperCase(name);
    for (const std::string& missing : missingResources) {
        if (UpperCase(missing) == key) {
            return std::nullopt;
        }
    }
    // A recognisable image: the key's bytes stand for the sound.
    return std::vector<std::uint8_t>(key.begin(), key.end());
}

std::vector<std::string> FakeServices::SoundNames() const {
    std::vector<std::string> names;
    for (const PlayedSound& sound : sounds) {
        const std::string key(sound.image.begin(), sound.image.end());
        // The cut is after the first slash. An image with no slash gives npos + 1, which wraps to
        // 0, so the whole key is kept.
        names.push_back(key.substr(key.find('/') + 1));
    }
    return names;
}

void FakeServices::PrintText(const std::vector<std::string>& lines, int pointSize) {
    printedLines = lines;
    printedPointSize = pointSize;
}

void FakeServices::ShowPlayerNamesDialog(Framework& framework) {
    ++namesDialogShown;
    if (onNamesDialog) {
        onNamesDialog(framework);
    }
}

}  // namespace vantrell
