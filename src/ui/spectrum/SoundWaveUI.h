#pragma once

#include "platform/scene/Component.h"

namespace qv {

class AudioSource;

// The spectrum visualiser of a song preview.
class SoundWaveUI : public Component {
public:
    void Init(Ref<AudioSource>);
    void Hide();
};

}  // namespace qv
