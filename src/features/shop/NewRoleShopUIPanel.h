#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The shop of cats and boards.
class NewRoleShopUIPanel : public Component {
public:
    void Show();
};

}  // namespace qv
