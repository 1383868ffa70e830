/*
 * Makes clips out of file bytes. Load fetches a built-in sound by its address and hands it to
 * Decode, which has a decoder examine the bytes for rate and length before the clip takes them
 * over.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/decoders/AudioDecoder.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace qv {

AudioClip::AudioClip(std::string bytes, int sampleRate, std::int64_t samples)
    : bytes_(std::move(bytes)), sampleRate_(sampleRate), samples_(samples) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes) {
    // The decoder only views the bytes and is gone when this statement ends, before they are moved
    // into the clip.
    const auto format = AudioDecoder::For(bytes)->Examine();
    if (!format) return nullptr;
    return std::make_shared<AudioClip>(std::move(bytes), format->sampleRate, format->samples);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view address) {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> loaded;
    if (const auto known = loaded.find(address); known != loaded.end()) return known->second;

    auto bytes = Content::Read(address);
    auto clip = bytes ? Decode(std::move(*bytes)) : nullptr;
    if (!clip) Log::Error("The sound {} is missing or damaged", address);
    // A failure is kept as null too, so a missing sound is read and logged only once.
    loaded.emplace(address, clip);
    return clip;
}

}  // namespace qv
