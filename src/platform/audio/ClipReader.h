#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/decoders/AudioDecoder.h"

namespace qv {

// Gives any sample of a clip, decoding only a small window around it. Reading onwards, or a little way back, is cheap.
class ClipReader {
public:
    explicit ClipReader(std::shared_ptr<AudioClip> clip);

    const AudioClip& clip() const { return *clip_; }

    // Silence before and after the clip.
    StereoSample At(std::int64_t sample);

    // The sound at a position between two samples.
    StereoSample Between(double position);

private:
    void MoveWindowTo(std::int64_t sample);
    std::int64_t WindowEnd() const { return windowStart_ + std::ssize(window_); }

    std::shared_ptr<AudioClip> clip_;
    std::unique_ptr<AudioDecoder> decoder_;
    std::vector<StereoSample> window_;
    std::int64_t windowStart_ = 0;
};

}  // namespace qv
