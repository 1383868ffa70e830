#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Covers the way into and out of the cat house.
class BuildLoading : public Component {
public:
    void Show(bool isInit);
};

}  // namespace qv
