#include "run/audio/AudioUtility.h"

#include "platform/audio/AudioSource.h"
#include "run/controller/BaseGameController.h"

namespace qv::AudioUtility {
namespace {

Ref<AudioSource> songSource;

bool IsMuted() { return !BaseGameController::theCtrl || BaseGameController::theCtrl->MuteAudio; }

bool IsUsable() { return songSource && !IsMuted(); }

}  // namespace

void InitializeAudio(AudioSource& uas) {
    if (!IsMuted()) songSource = uas;
}

void SetPitch(float p) {
    if (IsUsable()) songSource->SetPitch(p);
}

void PauseAudio() {
    if (IsUsable()) songSource->Pause();
}

void ResumeAudio() {
    if (IsUsable()) songSource->Resume();
}

void StopAudio() {
    if (IsUsable()) songSource->Stop();
}

void SetTimeAndPlay(double offsetTime) {
    if (IsUsable()) songSource->Play(offsetTime);
}

}  // namespace qv::AudioUtility
