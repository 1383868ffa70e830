#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The cat house.
class CatHouseBuildingUIPanel : public Component {
public:
    void Show();
};

}  // namespace qv
