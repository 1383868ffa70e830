#pragma once

#include "platform/scene/Node.h"

namespace qv {

// Opens and closes the latency calibration screen.
class MusicSettingsLoader {
public:
    static MusicSettingsLoader& Instance();

    Ref<Node> view;  // Empty while the screen is closed.

    void ShowMusicSetting();
    void Unload();
};

}  // namespace qv
