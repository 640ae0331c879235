#pragma once

namespace vantrell {

// A control's place in twips (15 twips = 1 pixel at scale 1).
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipRect&) const = default;
};

}  // namespace vantrell
