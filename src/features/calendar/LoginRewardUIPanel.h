#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The login calendar.
class LoginRewardUIPanel : public Component {
public:
    void Show(bool isAuto);
};

}  // namespace qv
