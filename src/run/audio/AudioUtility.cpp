/*
 * Forwards each call to one kept audio source, asking anew every time whether the controller is
 * muted.
 */
#include "run/audio/AudioUtility.h"

#include "platform/audio/AudioSource.h"
#include "run/controller/BaseGameController.h"

namespace qv::AudioUtility {
namespace {

Ref<AudioSource> _uas;  // The song plays on this.

// No controller counts as muted.
bool IsMuted() { return !BaseGameController::theCtrl || BaseGameController::theCtrl->MuteAudio; }

bool IsUsable() { return _uas && !IsMuted(); }

}  // namespace

void InitializeAudio(AudioSource& uas) {
    // If muted at this moment, the earlier source, or none, stays in place, and unmuting later
    // does not bring this one in.
    if (!IsMuted()) _uas = uas;
}

void SetPitch(float p) {
    if (IsUsable()) _uas->SetPitch(p);
}

void PauseAudio() {
    if (IsUsable()) _uas->Pause();
}

void ResumeAudio() {
    if (IsUsable()) _uas->Resume();
}

void StopAudio() {
    if (IsUsable()) _uas->Stop();
}

void SetTimeAndPlay(double offsetTime) {
    if (IsUsable()) _uas->Play(offsetTime);
}

}  // namespace qv::AudioUtility
