/*
 * Describes playing as a position pinned to a moment of the game's clock, from which the present
 * position is worked out on demand; nothing here is advanced frame by frame. Play and PlayOneShot
 * stamp each start with a new id and enlist the source in a shared list. Survey walks that list
 * and gathers what has not yet ended. Stop and the destructor strike the source off, so that no
 * pointer in the list outlives its source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/ClipReader.h"
#include "platform/core/Immortal.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {
namespace {

// The sources that have played since they were last stopped.
std::vector<const AudioSource*>& Sounding() { return Immortal<std::vector<const AudioSource*>>(); }

void Enlist(const AudioSource* source) {
    if (std::ranges::count(Sounding(), source) == 0) Sounding().push_back(source);
}

std::uint64_t NewPlaybackId() {
    static std::uint64_t last = 0;
    return ++last;
}

bool HasEnded(const Playback& playback) {
    return !playback.loop && playback.PositionAt(Time::Now()) >= playback.clip->length();
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { std::erase(Sounding(), this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    state_ = State::Stopped;
    // The reader holds the old clip; ReadSpectrum makes a new one when it is next needed.
    spectrumReader_.reset();
}

void AudioSource::SetPitch(float pitch) {
    // The position must be pinned anew at the old pitch first, or the new pitch would apply to the
    // time already played. A clip at 2 s since time 10 with pitch 1 stands at 5 s at time 13; with
    // pitch 2 from there, it stands at 7 s at time 14.
    if (state_ == State::Playing) position_ = ClipPlayback().PositionAt(Time::Now());
    since_ = Time::Now();
    pitch_ = std::max(pitch, 0.0f);
}

void AudioSource::Play(double from) {
    if (!clip_ || !CanSound()) return;
    state_ = State::Playing;
    // Resume comes through here as well, so a resumed clip counts as a new playback, while
    // SetPitch keeps the id.
    playbackId_ = NewPlaybackId();
    position_ = std::max(from, 0.0);
    since_ = Time::Now();
    Enlist(this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    position_ = time();
    state_ = State::Paused;
}

void AudioSource::Resume() {
    if (state_ == State::Paused) Play(position_);
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    oneShots_.clear();
    std::erase(Sounding(), this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !CanSound()) return;
    // Survey merely passes over one-shots that have ended; they are dropped here, before another
    // is added, or by Stop.
    std::erase_if(oneShots_, HasEnded);
    oneShots_.push_back({NewPlaybackId(), std::move(clip), 0, Time::Now(), pitch_, volumeScale});
    Enlist(this);
}

// The state stays Playing when a clip runs out, so the clock has to be asked each time.
bool AudioSource::IsPlaying() const { return state_ == State::Playing && !HasEnded(ClipPlayback()); }

double AudioSource::time() const {
    if (state_ == State::Paused) return position_;
    // The position counts on through a loop: 7.5 s into a looping clip of 3 s is 1.5 s.
    return IsPlaying() ? std::fmod(ClipPlayback().PositionAt(Time::Now()), clip_->length()) : 0;
}

void AudioSource::ReadSpectrum(std::span<float> bins, const SpectrumOptions& options) {
    if (!IsPlaying()) {
        std::ranges::fill(bins, 0.0f);
        return;
    }
    if (!spectrumReader_) spectrumReader_ = std::make_unique<ClipReader>(clip_);
    MeasureSpectrum(*spectrumReader_, std::llround(time() * clip_->sampleRate()), options, bins);
    for (float& bin : bins) bin *= volume;
}

Soundscape AudioSource::Survey() {
    Soundscape soundscape{.time = Time::Now(), .frozen = Time::Delta() == 0};
    for (const AudioSource* source : Sounding()) source->Collect(soundscape.playbacks);
    return soundscape;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Not IsLive, so that a neighbour's creation callback can already play a sound.
bool AudioSource::CanSound() const { return IsEnabled() && node().IsActiveInHierarchy(); }

Playback AudioSource::ClipPlayback() const { return {playbackId_, clip_, position_, since_, pitch_, volume, loop}; }

void AudioSource::Collect(std::vector<Playback>& playbacks) const {
    if (IsPlaying()) playbacks.push_back(ClipPlayback());
    for (const Playback& oneShot : oneShots_) {
        // The source's volume scales the copy just added, so the stored one-shot keeps its own
        // scale and follows later changes of volume.
        if (!HasEnded(oneShot)) playbacks.emplace_back(oneShot).volume *= volume;
    }
}

}  // namespace qv
