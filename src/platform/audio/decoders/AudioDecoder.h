#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/audio/StereoSample.h"

namespace qv {

// Turns the bytes of a sound file, which must outlive it, into samples.
class AudioDecoder {
public:
    struct Format {
        int sampleRate;
        std::int64_t samples;
    };

    // The decoder that suits the bytes.
    static std::unique_ptr<AudioDecoder> For(std::string_view bytes);

    virtual ~AudioDecoder() = default;

    // Goes through the file without decoding it; empty when it is damaged.
    virtual std::optional<Format> Examine() = 0;

    virtual void Seek(std::int64_t sample) = 0;

    // Decodes the next samples. What lies beyond the file's end is left as it was.
    virtual void Read(std::span<StereoSample> out) = 0;
};

}  // namespace qv
