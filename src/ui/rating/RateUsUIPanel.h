#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Asks the player to rate the game.
class RateUsUIPanel : public Component {
public:
    void Show(bool isAuto);
};

}  // namespace qv
