#pragma once

#include "platform/motion/Tween.h"

namespace qv {

class Label;

// Runs the whole number in a label up or down. Whatever it is asked next replaces the count that is under way.
class NumberCounter {
public:
    void Set(Label* label, int value);
    // Sets out from the number that the label shows; a label that shows none gets the target at once.
    Tween CountTo(Label* label, int target, float seconds);
    void Stop() const { count_.Kill(); }

private:
    Tween count_;
};

}  // namespace qv
