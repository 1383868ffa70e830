/*
 * Extends Toggle with a click event that passes the toggle along and a look that follows its
 * value: OnStart attaches OnValueChange, which plays the animation for a new value or else
 * switches the check mark's children.
 */
#include "ui/widgets/toggles/XUIToggle.h"

#include "ui/widgets/animation/UIAnimation.h"

namespace qv {

void XUIToggle::OnStart() {
    Toggle::OnStart();
    onValueChanged.Add(this, [this](bool value) { OnValueChange(value); });
    uiAnimation = node().Get<UIAnimation>();
    if (checkMark) checkMarkChilds.assign(checkMark->Children().begin(), checkMark->Children().end());
    // The listener was attached only now, so a toggle that starts on has to play its state here.
    if (IsOn() && uiAnimation) uiAnimation->Play(nullptr, 1);
}

void XUIToggle::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    if (interactable) OnSelect();
}

void XUIToggle::OnPointerClick(const PointerEvent& event) {
    if (!interactable) return;
    Toggle::OnPointerClick(event);
    onToggleClick(*this);
}

void XUIToggle::OnValueChange(bool value) {
    if (uiAnimation && currentValueStatus != int{value}) {
        currentValueStatus = value;
        uiAnimation->Play(nullptr, currentValueStatus);
        return;
    }
    for (Node* child : checkMarkChilds) {
        if (child && child->name != checkMark->name) child->SetActive(value);
    }
}

}  // namespace qv
