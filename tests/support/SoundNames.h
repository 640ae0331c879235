#pragma once

#include <string>
#include <vector>

#include "FakeServices.h"

namespace vantrell {

// The names of the sounds the fake played so far, in order ("DROPCARD").
std::vector<std::string> SoundNames(const FakeServices& services);

}  // namespace vantrell
