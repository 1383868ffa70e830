#pragma once

#include "platform/audio/decoders/AudioDecoder.h"

namespace qv {

// Reads mono and stereo WAV files of 16, 24 or 32-bit integers or of 32-bit floats.
class WavDecoder : public AudioDecoder {
public:
    explicit WavDecoder(std::string_view bytes);

    std::optional<Format> Examine() override;
    void Seek(std::int64_t sample) override { next_ = sample; }
    void Read(std::span<StereoSample> out) override;

private:
    void ReadFormat(std::string_view chunk);
    std::int64_t CountSamples() const;
    float Value(std::int64_t sample, int channel) const;

    std::string_view data_;
    int sampleRate_ = 0;
    int channels_ = 0;  // Stays 0 for a format that cannot be read.
    int valueBytes_ = 0;
    bool floats_ = false;
    std::int64_t next_ = 0;
};

}  // namespace qv
