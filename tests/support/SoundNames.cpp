#include "SoundNames.h"

namespace vantrell {

std::vector<std::string> SoundNames(const FakeServices& services) {
    std::vector<std::string> names;
    for (const auto& sound : services.sounds) {
        // The fake's sound images are their resource keys, "WAVS/<NAME>".
        const std::string key(sound.image.begin(), sound.image.end());
        names.push_back(key.substr(key.find('/') + 1));
    }
    return names;
}

}  // namespace vantrell
