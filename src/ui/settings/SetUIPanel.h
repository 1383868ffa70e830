#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The settings screen.
class SetUIPanel : public Component {
public:
    void Show();
};

}  // namespace qv
