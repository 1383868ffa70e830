#include "platform/audio/decoders/Mp3Decoder.h"

#include <mpg123.h>

#include <cstdio>

namespace qv {
namespace {

// A frame borrows bits from those before it, so a seek decodes this many ahead of its target to come out exact.
constexpr long kLeadInFrames = 10;

}  // namespace

Mp3Decoder::Mp3Decoder(std::string_view bytes) : bytes_(bytes), handle_(mpg123_new(nullptr, nullptr)) {
    // Skipping over a damaged stretch would put the rest of a song out of step with its track.
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_NO_RESYNC | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle_, MPG123_PREFRAMES, kLeadInFrames, 0);
    mpg123_format_none(handle_);
    mpg123_format2(handle_, 0, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(handle_, ReadBytes, SeekBytes, nullptr);
    mpg123_open_handle(handle_, this);
    // Asking settles the format now; otherwise the first read would report it in place of samples.
    mpg123_getformat(handle_, nullptr, nullptr, nullptr);
}

Mp3Decoder::~Mp3Decoder() { mpg123_delete(handle_); }

std::optional<AudioDecoder::Format> Mp3Decoder::Examine() {
    long sampleRate = 0;
    if (mpg123_getformat(handle_, &sampleRate, nullptr, nullptr) != MPG123_OK) return std::nullopt;

    // The number of frames is what the file's header promises or, without one, an estimate from the file's size.
    const off_t expectedFrames = mpg123_framelength(handle_);
    long encoderDelay = -1;
    mpg123_getstate(handle_, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    const off_t fewestFrames = encoderDelay >= 0 ? expectedFrames : expectedFrames / 10;

    if (mpg123_scan(handle_) != MPG123_OK || mpg123_framelength(handle_) < fewestFrames) return std::nullopt;
    const off_t samples = mpg123_length(handle_);
    if (samples <= 0) return std::nullopt;
    return Format{static_cast<int>(sampleRate), samples};
}

void Mp3Decoder::Seek(std::int64_t sample) { mpg123_seek(handle_, sample, SEEK_SET); }

void Mp3Decoder::Read(std::span<StereoSample> out) {
    std::size_t done = 0;
    mpg123_read(handle_, out.data(), out.size_bytes(), &done);
}

ssize_t Mp3Decoder::ReadBytes(void* decoder, void* out, std::size_t size) {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    const std::size_t count = self.bytes_.copy(static_cast<char*>(out), size, self.offset_);
    self.offset_ += count;
    return static_cast<ssize_t>(count);
}

off_t Mp3Decoder::SeekBytes(void* decoder, off_t offset, int origin) {
    auto& self = *static_cast<Mp3Decoder*>(decoder);
    if (origin == SEEK_CUR) offset += static_cast<off_t>(self.offset_);
    if (origin == SEEK_END) offset += std::ssize(self.bytes_);
    if (offset < 0 || offset > std::ssize(self.bytes_)) return -1;
    self.offset_ = offset;
    return offset;
}

}  // namespace qv
