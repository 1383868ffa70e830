#pragma once

#include "platform/scene/Component.h"

namespace qv {

struct RoleAssets;

// Shows the way to the next cat that is earned by playing.
class NewSkinUIPanel : public Component {
public:
    void Show(const RoleAssets&);
};

}  // namespace qv
