/*
 * Play accepts any image and returns at once without playing anything.
 */
#include "SoundPlayer.h"

namespace vantrell {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::vector<std::uint8_t>&, bool) {}

}  // namespace vantrell
