#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Device.h"

namespace qv {

// Tells analytics whether the sound goes to the speaker, a wired headset or a Bluetooth device.
class HeadphoneCheckController : public Component {
public:
    void InitAudioMethod();

    void OnFrame() override;

private:
    void AudioMethod();

    float numbner = 0;  // Seconds since the last check.
    HeadsetType headsetType = HeadsetType::None;
};

}  // namespace qv
