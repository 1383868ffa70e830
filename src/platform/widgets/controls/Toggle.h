#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/widgets/controls/Control.h"

namespace qv {

class ToggleGroup;

// A switch that a click flips.
class Toggle : public Control {
public:
    // Shown while it is on, and while it is off. Either may be missing.
    Ref<Node> checkMark;
    Ref<Node> offMark;
    // Also raised when code changes the value.
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetGroup(ToggleGroup* group);

    void OnCreate() override { ShowMarks(); }
    void OnStart() override { ShowMarks(); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void ShowMarks();

    bool on_ = false;
    Ref<ToggleGroup> group_;
};

// Toggles of which one at most is on.
class ToggleGroup : public Component {
public:
    // Whether a click on the toggle that is on switches it off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& chosen);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace qv
