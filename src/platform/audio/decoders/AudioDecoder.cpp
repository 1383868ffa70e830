/*
 * Chooses a decoder by the opening bytes: whatever does not start with "RIFF" goes to the MP3
 * decoder, and it is left to Examine to report damage.
 */
#include "platform/audio/decoders/AudioDecoder.h"

#include "platform/audio/decoders/Mp3Decoder.h"
#include "platform/audio/decoders/WavDecoder.h"

namespace qv {

std::unique_ptr<AudioDecoder> AudioDecoder::For(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return std::make_unique<WavDecoder>(bytes);
    return std::make_unique<Mp3Decoder>(bytes);
}

}  // namespace qv
