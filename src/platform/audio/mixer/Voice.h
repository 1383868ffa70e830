#pragma once

#include <span>

#include "platform/audio/ClipReader.h"
#include "platform/audio/Playback.h"

namespace qv {

// The mixer's rendering of one playback. It never jumps: one that has lost its place fades out while another fades in.
class Voice {
public:
    Voice(const Playback& playback, double time);

    // Takes the playback's latest pitch, volume and looping.
    void Follow(const Playback& playback) { playback_ = playback; }
    void FadeOut() { fadingOut_ = true; }

    bool Renders(const Playback& playback) const { return playback.id == playback_.id && !fadingOut_; }
    bool InStepAt(double time) const;
    bool Faded() const { return fadingOut_ && gain_ == 0; }
    // Whether an effect, which runs a little late, is within moments of ending by itself.
    bool RingingOut() const;

    void AddTo(std::span<StereoSample> out, double secondsPerSample, double clockSpeed);

private:
    Playback playback_;
    ClipReader reader_;
    double position_;  // Seconds into the clip; counts on through the rounds of a loop.
    float gain_;
    bool fadingOut_ = false;
};

}  // namespace qv
