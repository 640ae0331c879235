#pragma once

#include <functional>

namespace vantrell {

// Runs the steps of paced play (a dealing pause) after a delay. The window runs them from a
// timer, so the table repaints and the menus stay live in between; without a pacer the
// shell runs them at once, in order, as if every pause were zero.
class Pacer {
  public:
    virtual ~Pacer() = default;
    virtual void After(int milliseconds, std::function<void()> step) = 0;
};

}  // namespace vantrell
