/*
 * Holds WAV images in numbered slots and hands a slot's bytes to Services for playing. A slot's
 * number is its index plus one.
 */
#include "SoundTable.h"

#include "Services.h"

namespace vantrell {

int SoundTable::LoadSound(Services& services, const std::string& name, const std::string& type) {
    // The slot is appended before the load, so a failed load still uses up a number.
    slots_.emplace_back();
    auto bytes = services.LoadResource(name, type);
    if (!bytes || bytes->empty()) {
        return 0;
    }
    slots_.back() = std::move(*bytes);
    // The size is the new slot's number, so the first sound is 1.
    return static_cast<int>(slots_.size());
}

const std::vector<std::uint8_t>& SoundTable::Image(int number) const {
    // Number 1 maps to index 0. at() throws for a number outside 1..size.
    return slots_.at(static_cast<std::size_t>(number - 1));
}

void SoundTable::PlaySound(Services& services, int number, bool wait) const {
    if (number < 1 || static_cast<std::size_t>(number) > slots_.size()) {
        return;
    }
    const auto& image = Image(number);
    if (!image.empty()) {
        services.PlaySound(image, wait);
    }
}

}  // namespace vantrell
