#include "platform/audio/ClipReader.h"

#include <cmath>

namespace qv {
namespace {

constexpr std::int64_t kBlock = 1152;            // One MP3 frame.
constexpr std::int64_t kWindow = 4 * kBlock;     // How much of what was decoded stays at hand.
constexpr std::int64_t kNearAhead = 8 * kBlock;  // Up to here, decoding onwards is cheaper than a seek.

}  // namespace

ClipReader::ClipReader(std::shared_ptr<AudioClip> clip)
    : clip_(std::move(clip)), decoder_(AudioDecoder::For(clip_->bytes())) {
    window_.reserve(kWindow + kBlock);
}

StereoSample ClipReader::At(std::int64_t sample) {
    if (sample < 0 || sample >= clip_->samples()) return {};
    if (sample < windowStart_ || sample >= WindowEnd()) MoveWindowTo(sample);
    return window_[sample - windowStart_];
}

// A Catmull-Rom curve through the four nearest samples.
StereoSample ClipReader::Between(double position) {
    const auto sample = static_cast<std::int64_t>(std::floor(position));
    const auto t = static_cast<float>(position - static_cast<double>(sample));
    const float weights[] = {t * ((2 - t) * t - 1), t * t * (3 * t - 5) + 2, t * ((4 - 3 * t) * t + 1),
                             t * t * (t - 1)};
    StereoSample sum;
    for (int i = 0; i < 4; ++i) sum = sum + At(sample - 1 + i) * weights[i];
    return sum * 0.5f;
}

void ClipReader::MoveWindowTo(std::int64_t sample) {
    if (sample < windowStart_ || sample > WindowEnd() + kNearAhead) {
        decoder_->Seek(sample);
        window_.clear();
        windowStart_ = sample;
    }
    while (sample >= WindowEnd()) {
        if (std::ssize(window_) > kWindow) {
            window_.erase(window_.begin(), window_.begin() + kBlock);
            windowStart_ += kBlock;
        }
        window_.resize(window_.size() + kBlock);
        decoder_->Read(std::span(window_).last(kBlock));
    }
}

}  // namespace qv
