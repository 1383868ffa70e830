#pragma once

#include "hosts/common/SdlSystem.h"
#include "platform/services/Haptics.h"

namespace qv {

// Haptics on the first game pad that can rumble, if one is plugged in.
class Rumble : public Haptics {
public:
    ~Rumble() override { Close(); }

    // Call when a pad has come or gone.
    void FindPad();

    void SoftImpact() override;

private:
    void Close();

    SdlSystem joysticks_{SDL_INIT_JOYSTICK};
    SDL_Joystick* pad_ = nullptr;
};

}  // namespace qv
