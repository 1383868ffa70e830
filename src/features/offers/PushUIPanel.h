#pragma once

#include "platform/scene/Component.h"
#include "shell/records/Enums.h"

namespace qv {

// Offers gold, a song or a cat for a video.
class PushUIPanel : public Component {
public:
    bool AutoTrue(int type, bool isColdStart);
    void AutoShow(LandRweardType, bool isColdStart, bool isAuto);
};

}  // namespace qv
