#pragma once

#include <algorithm>

namespace vantrell::blackjack {

// A horizontal scroll bar of a dialog: its range and its small and large steps.
struct ScrollRange {
    int minimum = 0;
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;
};

// A scroll bar's value held inside its range.
constexpr int Clamped(int value, const ScrollRange& range) {
    return std::clamp(value, range.minimum, range.maximum);
}

}  // namespace vantrell::blackjack
