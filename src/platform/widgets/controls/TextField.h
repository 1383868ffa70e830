#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/widgets/controls/Control.h"

namespace qv {

class Label;

// A line to type in. A click starts the editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Control {
public:
    TextField() { pressedScale = 1; }

    Ref<Label> label;
    // Also raised when code changes the text.
    Event<const std::string&> onValueChanged;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool IsEditing() const { return editing_; }

    void OnFrame() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { SetEditing(interactable); }

private:
    void SetEditing(bool editing);
    void Show();

    std::string text_;
    bool editing_ = false;
};

}  // namespace qv
