#pragma once

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"
#include "platform/widgets/controls/Control.h"

namespace qv {

class Label;

// Shows one of several options, and on a click a list of them all, over everything else. The list is the child "list",
// as wide as the drop-down, and each of its rows is named "option".
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Label> caption;
    // The list's backing.
    Template listTemplate;
    // A row: it sets its own height and holds a Label. Its child "check", if it has one, marks the chosen option.
    Template optionTemplate;
    // Also raised when code changes the value.
    Event<int> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index);

    bool IsOpen() const { return list_ != nullptr; }
    void Open();
    void Close();

    void OnCreate() override { SetValue(value_); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void AddBlocker();
    void AddOption(Node& rows, int index);

    int value_ = 0;
    Ref<Node> list_;
};

}  // namespace qv
