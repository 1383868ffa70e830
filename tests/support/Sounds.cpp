/*
 * Builds test sounds in memory: a Waveform is sampled into the bytes of a WAV file, which ClipOf
 * hands to AudioClip's decoder.
 */
#include "support/Sounds.h"

#include <cmath>
#include <numbers>

namespace qv {
namespace {

// Puts the lowest byte first: 44100 in four bytes is 44 AC 00 00 in hex. Negative samples come out
// in two's complement.
std::string LittleEndian(long number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

// The size leaves out the eight bytes of name and size. Bodies here have even lengths, so no
// padding is needed.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(std::ssize(body), 4) + body;
}

}  // namespace

Waveform Tone(double hertz) {
    return [hertz](double time) {
        const double angle = 2 * std::numbers::pi * hertz * time;
        return StereoSample{static_cast<float>(std::sin(angle) / 2), static_cast<float>(std::cos(angle) / 2)};
    };
}

std::string WavFile(const Waveform& waveform, double seconds, int sampleRate) {
    std::string data;
    for (long i = 0; i < std::lround(seconds * sampleRate); ++i) {
        // Nothing is clamped, so a waveform must stay within -1 to 1 to fit 16 bits.
        const StereoSample sample = waveform(static_cast<double>(i) / sampleRate) * 32767;
        data += LittleEndian(std::lround(sample.left), 2) + LittleEndian(std::lround(sample.right), 2);
    }
    const std::string format = LittleEndian(1, 2) + LittleEndian(2, 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * 4, 4) + LittleEndian(4, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

std::shared_ptr<AudioClip> ClipOf(const Waveform& waveform, double seconds, int sampleRate) {
    return AudioClip::Decode(WavFile(waveform, seconds, sampleRate));
}

}  // namespace qv
