#pragma once

#include "platform/widgets/Image.h"

namespace qv {

class ComboUIPanel;

// One judgement's pop-up. It moves by its panel's timing, and goes back to the panel's pool when it has faded.
class ComboItem : public Component {
public:
    Ref<Image> head;

    void Show(ComboUIPanel& panel, Vec2 point, Sprite sprite);

private:
    void FadeAway();

    Ref<ComboUIPanel> comboUIPanel;
};

}  // namespace qv
