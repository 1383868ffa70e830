/*
 * Loads a song's clip and loops it on one audio source, which the spectrum reads as well. Open
 * readies both, Play loads a clip and starts it before telling the caller, and Close stops the
 * sound and hides the spectrum.
 */
#include "ui/spectrum/SongPreview.h"

#include "platform/audio/AudioSource.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/spectrum/SoundWaveUI.h"

namespace qv {

void SongPreview::Open() {
    Stop();
    // Read only here, so a changed setting counts from the next opening.
    mainAudioSource->volume = GameCacheData::Instance->SoundSwitch();
    UIRoot().GetSoundWaveUI()->Init(mainAudioSource);
}

void SongPreview::Play(const std::string& songId, std::function<void()> onLoaded, std::function<void()> onFailed) {
    LoadMusicClip(AssetUtility::GetMusicClipPath(songId), std::move(onLoaded), std::move(onFailed));
}

void SongPreview::LoadMusicClip(const std::string& key, std::function<void()> onLoaded,
                                std::function<void()> onFailed) {
    const auto play = [this, onLoaded](std::shared_ptr<AudioClip> clip) {
        AudioPlay(std::move(clip));
        if (onLoaded) onLoaded();
    };
    musicClipHandler.Load(key, play, std::move(onFailed));
}

// Asking again for the song that is playing lets it run on instead of starting over.
void SongPreview::AudioPlay(std::shared_ptr<AudioClip> audioClip) {
    // Each load may make a clip of its own, so they are told apart by what they hold.
    if (mainAudioSource->IsPlaying() && mainAudioSource->clip()->bytes() == audioClip->bytes()) return;
    mainAudioSource->SetClip(std::move(audioClip));
    mainAudioSource->loop = true;
    mainAudioSource->Play();
}

void SongPreview::Stop() {
    musicClipHandler.Release();
    mainAudioSource->SetClip(nullptr);
}

void SongPreview::Close() {
    Stop();
    const Ref<SoundWaveUI> spectrum = UIRoot().soundWaveUI;
    // The spectrum is hidden only while it still draws this source; another player may have taken
    // it over.
    if (spectrum && spectrum->audioSource == mainAudioSource) spectrum->Hide();
}

}  // namespace qv
