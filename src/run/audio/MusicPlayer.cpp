/*
 * Passes playback on to one audio source and turns its time into samples.
 */
#include "run/audio/MusicPlayer.h"

#include "platform/audio/AudioSource.h"

namespace qv {

MusicPlayer::MusicPlayer(AudioSource& source) : source_(source) {}

void MusicPlayer::Load(std::shared_ptr<AudioClip> track) {
    // The old track is stopped before its clip is replaced.
    Stop();
    source_->SetClip(std::move(track));
}

void MusicPlayer::Play() { source_->Play(); }

void MusicPlayer::Stop() { source_->Stop(); }

bool MusicPlayer::IsPlaying() const { return source_->IsPlaying(); }

std::int64_t MusicPlayer::SamplePosition() const {
    // 2.5 seconds at 44100 samples a second give 110250; without a clip it is 0.
    return source_->clip() ? static_cast<std::int64_t>(source_->time() * source_->clip()->sampleRate()) : 0;
}

std::int64_t MusicPlayer::TotalSamples() const { return source_->clip() ? source_->clip()->samples() : 0; }

}  // namespace qv
