#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The nine-card flip.
class DailyRewardUIPanel : public Component {
public:
    void Show(bool isAuto);
};

}  // namespace qv
