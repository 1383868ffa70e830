#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The daily challenge and its result.
class ChallengeLevelUIPanel : public Component {
public:
    void Show(bool isOver, int star, int type, int count, bool isPop);
    void AutoShow();
};

}  // namespace qv
