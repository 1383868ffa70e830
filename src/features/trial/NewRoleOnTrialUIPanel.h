#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Offers a cat on trial.
class NewRoleOnTrialUIPanel : public Component {
public:
    void Show(bool isAuto);
};

}  // namespace qv
