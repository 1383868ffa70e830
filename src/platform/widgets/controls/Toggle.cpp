/*
 * A toggle that goes on, or joins a group while on, makes the group switch the others off.
 */
#include "platform/widgets/controls/Toggle.h"

namespace qv {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // The others go off before this toggle's own event, so its listeners find the group settled.
    // Switching off does not call the group again, which ends the recursion.
    if (on && group_) group_->SwitchOffAllBut(*this);
    ShowMarks();
    onValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group) return;
    group->toggles_.emplace_back(this);
    if (on_) group->SwitchOffAllBut(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // This holds back clicks alone; code may still switch the last one off.
    const bool heldOn = on_ && group_ && !group_->allowSwitchOff;
    if (interactable && !heldOn) SetOn(!on_);
}

void Toggle::ShowMarks() {
    if (checkMark) checkMark->SetActive(on_);
    if (offMark) offMark->SetActive(!on_);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // A copy, because a listener may change the group.
    for (Toggle* toggle : std::vector(toggles_)) {
        if (toggle && toggle != &chosen) toggle->SetOn(false);
    }
}

}  // namespace qv
