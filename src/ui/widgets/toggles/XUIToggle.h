#pragma once

#include <vector>

#include "platform/widgets/controls/Toggle.h"

namespace qv {

class UIAnimation;

// A toggle that reports its clicks, and plays the UIAnimation on its node, if there is one, when it switches.
class XUIToggle : public Toggle {
public:
    // After the click has flipped it.
    Callback<XUIToggle&> onToggleClick;
    // As the pointer comes down on it.
    Callback<XUIToggle&> onToggleSelect;

    void SetClickEvent(Callback<XUIToggle&> callback) { onToggleClick = std::move(callback); }
    void SetSelectEvent(Callback<XUIToggle&> callback) { onToggleSelect = std::move(callback); }

    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnSelect() { onToggleSelect(*this); }
    void OnValueChange(bool value);

    std::vector<Ref<Node>> checkMarkChilds;
    Ref<UIAnimation> uiAnimation;
    // The state last animated to: -1 before the first change, then 0 or 1.
    int currentValueStatus = -1;
};

}  // namespace qv
