/*
 * Plays each sound from its own source and asks the cache for the setting every time, so a change
 * counts from the next sound on.
 */
#include "ui/sound/AudioUIPanel.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

// Only 1 means off.
bool IsMuted() { return GameCacheData::Instance->SetVoice == 1; }

}  // namespace

void AudioUIPanel::ButonClickAudio() {
    if (!IsMuted()) buttonClickAudioSource->Play();
}

void AudioUIPanel::GoldAudio() {
    if (!IsMuted()) goldAudioSource->Play();
}

void AudioUIPanel::CatAudio(std::shared_ptr<AudioClip> audioClip) {
    // When muted, the source keeps its earlier clip.
    if (IsMuted()) return;
    catAudioSource->SetClip(std::move(audioClip));
    catAudioSource->Play();
}

void AudioUIPanel::PlayBGAudio() { node().SetActive(true); }

}  // namespace qv
