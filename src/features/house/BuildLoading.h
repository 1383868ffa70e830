#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

namespace qv {

class Image;
class Label;

// Covers the way into and out of the cat house with a filling bar and a tip.
class BuildLoading : public Component {
public:
    Ref<Image> fillImage;
    Ref<Label> buildLoadText;
    float time = 1;  // Seconds for the bar to fill.

    // `isInit` is true on the way in.
    void Show(bool isInit);

private:
    void ShowAnotherTip();

    int index = -1;  // The tip that was shown last.
    Tween filling_;
};

}  // namespace qv
