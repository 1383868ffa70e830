#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace qv {

class AudioClip;
class AudioSource;

// Plays the interface's short sounds, unless sound is switched off.
class AudioUIPanel : public Component {
public:
    Ref<AudioSource> buttonClickAudioSource;
    Ref<AudioSource> goldAudioSource;
    Ref<AudioSource> catAudioSource;

    void ButonClickAudio();
    // Gold was spent.
    void GoldAudio();
    // A cat's voice.
    void CatAudio(std::shared_ptr<AudioClip> audioClip);

    // The screens tell the player of their transitions. There is no menu music, so only the first has anything to do.
    void PlayBGAudio();
    void PauseBGAudio() {}
    void PlayPauseAudio() {}
    void ContinuePlayAudio() {}
    void StopBGAudio() {}
    void UpdateAudioVolume() {}
};

}  // namespace qv
