/*
 * Turns the latest soundscape into a block of samples. Follow leaves the soundscape under a lock;
 * Render copies it and works on the copy, so the lock is not held while mixing. Render then asks
 * the clock which stretch of game time the block covers, fades voices that no longer fit, starts
 * those that are lacking, and sums them all through the limiter.
 */
#include "platform/audio/mixer/Mixer.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace qv {

Mixer::Mixer(int sampleRate) : secondsPerSample_(1.0 / sampleRate), limiter_(sampleRate) {}

void Mixer::Follow(Soundscape soundscape, double realTime) {
    const std::lock_guard lock(mutex_);
    // After the swap the parameter holds the old soundscape, which is thus freed only once the
    // lock is released.
    std::swap(latest_, soundscape);
    latestRealTime_ = realTime;
}

void Mixer::Render(std::span<StereoSample> out, double realTime) {
    // The game makes up only so much of a stall. Music waits there, which is just where the next frame will stand.
    const double sinceFrame = realTime - TakeLatest();
    const bool stalled = current_.frozen || sinceFrame > Time::kLongestFrame;
    // If a frame of game time 12 stands for real time 50, a block asked for at 50.01 aims at
    // 12.01.
    const auto span = clock_.Advance(current_.time + sinceFrame, static_cast<double>(out.size()) * secondsPerSample_);
    // Unlocking after Advance still gives this block a start and a speed, while the next one takes
    // its place afresh from the game's clock.
    if (stalled) clock_.Unlock();

    ReleaseVoices(span.start, stalled);
    StartVoices(span.start, stalled);

    std::ranges::fill(out, StereoSample{});
    for (Voice& voice : voices_) voice.AddTo(out, secondsPerSample_, span.speed);
    // Voices are removed only after they are mixed, so the last of a fade is still heard.
    std::erase_if(voices_, [](const Voice& voice) { return voice.Faded(); });
    limiter_.Apply(out);
}

// Returns the real time of the frame that was taken.
double Mixer::TakeLatest() {
    const std::lock_guard lock(mutex_);
    current_ = latest_;
    return latestRealTime_;
}

void Mixer::ReleaseVoices(double time, bool stalled) {
    for (Voice& voice : voices_) {
        const auto playback = std::ranges::find_if(current_.playbacks, [&](auto& each) { return voice.Renders(each); });
        if (playback == current_.playbacks.end()) {
            if (!voice.RingingOut()) voice.FadeOut();
            continue;
        }
        voice.Follow(*playback);
        // Effects are exempt, as they play through without regard to the clock; other voices fade
        // when the game stalls or they are out of step.
        if (!playback->IsEffect() && (stalled || !voice.InStepAt(time))) voice.FadeOut();
    }
}

void Mixer::StartVoices(double time, bool stalled) {
    for (const Playback& playback : current_.playbacks) {
        // During a stall ReleaseVoices fades everything but effects, so starting such a playback
        // here would work against it.
        if (stalled && !playback.IsEffect()) continue;
        const bool rendered = std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.Renders(playback); });
        if (!rendered) voices_.emplace_back(playback, time);
    }
}

}  // namespace qv
