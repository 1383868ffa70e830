/*
 * Reads samples straight out of a WAV file's bytes without copying them. The constructor walks the
 * chunks, noting the format and a view of the sound data, in whichever order they come. Examine,
 * Read and Value then work from those fields; with no readable format or no data the sample count
 * is 0, and Examine returns empty.
 */
#include "platform/audio/decoders/WavDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qv {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kIntegers = 1;
constexpr std::uint32_t kFloats = 3;
constexpr std::uint32_t kExtended = 0xfffe;  // The real encoding follows later in the chunk.
constexpr std::uint32_t kHighestRate = 192000;

// A little-endian number; bytes past the end count as 0.
std::uint32_t Number(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i) {
        number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    }
    return number;
}

}  // namespace

WavDecoder::WavDecoder(std::string_view bytes) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t size = Number(bytes, at + 4, 4);
        const std::string_view chunk = bytes.substr(at + kChunkHeaderSize, size);
        // The view is cut short where the file ends, so a chunk that promises more than is there
        // stops the walk and is not used.
        if (chunk.size() < size) break;
        if (name == "fmt ") ReadFormat(chunk);
        if (name == "data") data_ = chunk;
        // Chunks start at even offsets: one of 5 bytes at offset 12 is followed by the next at 12
        // + 8 + 5 + 1 = 26.
        at += kChunkHeaderSize + size + size % 2;
    }
}

void WavDecoder::ReadFormat(std::string_view chunk) {
    const std::uint32_t encoding = Number(chunk, Number(chunk, 0, 2) == kExtended ? 24 : 0, 2);
    const std::uint32_t channels = Number(chunk, 2, 2);
    const std::uint32_t rate = Number(chunk, 4, 4);
    const std::uint32_t bits = Number(chunk, 14, 2);
    const bool floats = encoding == kFloats && bits == 32;
    const bool integers = encoding == kIntegers && (bits == 16 || bits == 24 || bits == 32);
    // Returning early leaves channels_ at 0. A format that itself states 0 channels gets past this
    // test, but ends the same way in CountSamples.
    if (!(floats || integers) || channels > 2 || rate == 0 || rate > kHighestRate) return;

    sampleRate_ = static_cast<int>(rate);
    channels_ = static_cast<int>(channels);
    valueBytes_ = static_cast<int>(bits / 8);
    floats_ = floats;
}

std::optional<AudioDecoder::Format> WavDecoder::Examine() {
    if (CountSamples() == 0) return std::nullopt;
    return Format{sampleRate_, CountSamples()};
}

void WavDecoder::Read(std::span<StereoSample> out) {
    // After a seek beyond the end the count is negative and the loop does not run, so out stays
    // untouched.
    const std::int64_t count = std::min<std::int64_t>(std::ssize(out), CountSamples() - next_);
    // For mono, channels_ - 1 is 0, so both sides get the same value.
    for (std::int64_t i = 0; i < count; ++i, ++next_) out[i] = {Value(next_, 0), Value(next_, channels_ - 1)};
}

std::int64_t WavDecoder::CountSamples() const {
    // An incomplete last sample is dropped: 10 bytes of 16-bit stereo make 2 samples. Testing for
    // 0 channels first avoids a division by zero.
    return channels_ == 0 ? 0 : std::ssize(data_) / (channels_ * valueBytes_);
}

float WavDecoder::Value(std::int64_t sample, int channel) const {
    const std::uint32_t bits = Number(data_, (sample * channels_ + channel) * valueBytes_, valueBytes_);
    // Shifting the value to the top of 32 bits puts its sign bit in place and lets one divisor
    // serve all widths: 16-bit 0x4000 becomes 0x40000000, or 0.5.
    if (!floats_) return static_cast<float>(static_cast<std::int32_t>(bits << (32 - 8 * valueBytes_))) / 0x1p31f;
    const float value = std::bit_cast<float>(bits);
    // The test for NaN is needed because clamp would let it through.
    return std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace qv
