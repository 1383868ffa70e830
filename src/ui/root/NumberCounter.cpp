/*
 * Counts a label's number towards a target with one tween, which both Set and CountTo stop before
 * they touch the label.
 */
#include "ui/root/NumberCounter.h"

#include <charconv>

#include "platform/widgets/Label.h"

namespace qv {

void NumberCounter::Set(Label* label, int value) {
    Stop();
    label->text = std::to_string(value);
}

Tween NumberCounter::CountTo(Label* label, int target, float seconds) {
    Stop();
    int shown = target;
    // A failed parse leaves `shown` at the target, so the tween then runs from the target to
    // itself.
    if (std::from_chars(label->text.data(), label->text.data() + label->text.size(), shown).ec != std::errc())
        Set(label, target);

    const auto write = [label, from = static_cast<double>(shown), target](float share) {
        // Rounds down: from 10 to 20, a share of 0.55 gives 15.5 and shows 15.
        label->text = std::to_string(static_cast<int>(std::floor(from + (target - from) * share)));
    };
    return count_ = Tween::Value(label, 0, 1, seconds, write).Eased(Ease::OutQuad);
}

}  // namespace qv
