#pragma once

namespace qv {
class AudioSource;
}

// The song's audio. While the level controller is muted, every operation does nothing.
namespace qv::AudioUtility {

void InitializeAudio(AudioSource& uas);
void SetPitch(float p);
void PauseAudio();
// Goes on only with audio that was playing when it was paused.
void ResumeAudio();
void StopAudio();
void SetTimeAndPlay(double offsetTime);

}  // namespace qv::AudioUtility
