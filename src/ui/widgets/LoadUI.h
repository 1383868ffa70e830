#pragma once

#include "platform/scene/Node.h"

namespace qv {

// The small spinner that covers the screen while something loads.
class LoadUI : public Component {
public:
    Ref<Node> goLoading;

    void ShowHideView(bool isShow);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void TimerHide(float time);

    void OnFrame() override;
};

}  // namespace qv
