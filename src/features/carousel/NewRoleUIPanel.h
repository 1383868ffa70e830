#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The carousel of cats.
class NewRoleUIPanel : public Component {
public:
    void CloseButton();
};

}  // namespace qv
