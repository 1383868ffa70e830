#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// A sound or a song. It keeps only the file's bytes, which are decoded as they are played, so a song loads at once
// and stays small. A clip never changes, and may be shared with the mixer's thread.
class AudioClip {
public:
    // From the bytes of an MP3 or WAV file; null when they are damaged.
    static std::shared_ptr<AudioClip> Decode(std::string bytes);

    // A built-in sound such as "Sounds/click.wav", read once and kept. Null, with a logged error, when it is missing
    // or damaged.
    static std::shared_ptr<AudioClip> Load(std::string_view address);

    AudioClip(std::string bytes, int sampleRate, std::int64_t samples);

    double length() const { return static_cast<double>(samples_) / sampleRate_; }  // Seconds.
    std::int64_t samples() const { return samples_; }                              // In each channel.
    int sampleRate() const { return sampleRate_; }
    std::string_view bytes() const { return bytes_; }

private:
    std::string bytes_;
    int sampleRate_;
    std::int64_t samples_;
};

}  // namespace qv
