#pragma once

#include <sys/types.h>

#include "platform/audio/decoders/AudioDecoder.h"

struct mpg123_handle_struct;

namespace qv {

// Reads an MP3 file without the encoder's padding, so that sample 0 is the music's first and a loop has no gap.
class Mp3Decoder : public AudioDecoder {
public:
    explicit Mp3Decoder(std::string_view bytes);
    ~Mp3Decoder() override;
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    std::optional<Format> Examine() override;
    void Seek(std::int64_t sample) override;
    void Read(std::span<StereoSample> out) override;

private:
    static ssize_t ReadBytes(void* decoder, void* out, std::size_t size);
    static off_t SeekBytes(void* decoder, off_t offset, int origin);

    std::string_view bytes_;
    std::size_t offset_ = 0;
    mpg123_handle_struct* handle_;
};

}  // namespace qv
