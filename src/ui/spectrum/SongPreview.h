#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"
#include "shell/assets/AssetSlot.h"

namespace qv {

class AudioSource;

// Lets a screen play a taste of a song: it loads the clip, loops it, and has the spectrum visualiser follow it.
class SongPreview : public Component {
public:
    Ref<AudioSource> mainAudioSource;
    // The visualiser's live picture, for an image on the screen to show.
    Sprite texture2D;

    // When the screen opens: silence, at the player's volume, with the visualiser bound.
    void Open();
    // Gives up any load under way for this one. A song that is playing already goes on without a break.
    void Play(const std::string& songId, std::function<void()> onLoaded = {}, std::function<void()> onFailed = {});
    void AudioPlay(std::shared_ptr<AudioClip> audioClip);
    void Stop();
    // When the screen closes.
    void Close();

private:
    void LoadMusicClip(const std::string& key, std::function<void()> onLoaded, std::function<void()> onFailed);

    AssetSlot<AudioClip> musicClipHandler{ResourceType::Clip};
};

}  // namespace qv
