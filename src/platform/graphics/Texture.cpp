/*
 * Holds pictures as pixels or as packed PNG bytes, and turns them into GL textures when they are
 * first bound. `Bind` leads the way: it calls `Create` if there is no GL object yet, then sends
 * rows that `Update` has marked and any change of wrapping. Pictures loaded by address are shared
 * through one map, and each texture enters a census that `UploadAll` walks. A large PNG may be
 * uploaded at half size, and `PrepareFor` drops that object so that the next `Bind` builds a full
 * one.
 */
#include "platform/graphics/Texture.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "platform/graphics/Census.h"
#include "platform/graphics/Mipmap.h"

namespace qv {

namespace {

constexpr int kMaxSide = 4096;
// Smaller pictures are kept, and kept whole: they take little room, and a run may call for them at any moment.
constexpr int kLargeArea = 350 * 350;
// Up to this scale the interface's shaders read nothing of a picture's first level.
constexpr float kMostHalvedScale = 0.515f;

std::map<std::string, TexturePtr>& Loaded() {
    static std::map<std::string, TexturePtr> loaded;
    return loaded;
}

GLenum LayoutOf(Texture::Format format) { return format == Texture::Format::Rgba ? GL_RGBA : GL_RED; }

// Reads the size, and sees that the file begins and ends as a PNG does, without unpacking it.
bool Inspect(std::string_view png, int& width, int& height) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    png_image_free(&image);
    // A PNG closes with an empty IEND chunk and its checksum, so a file cut short fails here.
    // Damage in the middle shows only in `Unpack`.
    return png.ends_with("IEND\xae\x42\x60\x82") && width <= kMaxSide && height <= kMaxSide;
}

// Premultiplied RGBA; empty if the image is damaged.
std::vector<std::uint8_t> Unpack(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    // Takes 16-bit samples as sRGB where the file does not say, instead of libpng's linear
    // default.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives (12928 + 127) / 255 = 51, where
        // plain division would give 50.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * pixels[i + 3] + 127) / 255;
    }
    return pixels;
}

}  // namespace

TexturePtr Texture::FromPixels(int width, int height, Format format, std::vector<std::uint8_t> pixels,
                               TextureOptions options) {
    auto texture = std::make_shared<Texture>(width, height, format, options);
    texture->pixels_ = std::move(pixels);
    // Fills missing pixels with zeros and cuts off any surplus, so that `Update` and the uploads
    // can rely on the full size.
    texture->pixels_.resize(texture->ByteSize());
    return texture;
}

TexturePtr Texture::FromPng(std::string_view png, TextureOptions options) {
    int width = 0, height = 0;
    if (!Inspect(png, width, height)) return nullptr;
    auto texture = std::make_shared<Texture>(width, height, Format::Rgba, options);
    texture->png_ = png;
    // A picture of exactly 350 x 350 already counts as large. One without mipmaps stays whole.
    texture->halved_ = options.mipmaps && width * height >= kLargeArea;
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, TextureOptions options) {
    TexturePtr texture = FromPng(bytes, options);
    if (texture) texture->unpacked_ = Unpack(bytes);
    return texture && !texture->unpacked_.empty() ? texture : nullptr;
}

TexturePtr Texture::Load(const std::string& address, TextureOptions options) {
    // The first call for an address settles its options; later ones get the same texture whatever
    // they pass. A failure stays in the map as null, so it is logged once and not read again.
    const auto [entry, isNew] = Loaded().try_emplace(address);
    if (!isNew) return entry->second;

    if (const auto bytes = Content::Read(address)) entry->second = FromPng(*bytes, options);
    if (!entry->second) Log::Error("The image {} is missing or damaged", address);
    return entry->second;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromPixels(1, 1, Format::Rgba, {255, 255, 255, 255});
    return white;
}

void Texture::UploadAll() {
    // A count of 1 means that only the map holds the picture. A failed entry counts 0, which ends
    // the test before the null pointer is followed. This comes before the uploads, to spare them
    // pictures that are about to go.
    std::erase_if(Loaded(), [](const auto& entry) {
        const TexturePtr& texture = entry.second;
        return texture.use_count() == 1 && texture->width_ * texture->height_ >= kLargeArea;
    });
    for (Texture* texture : Census<Texture>()) texture->Bind();
}

// A side below 1 becomes 1, as GL storage cannot have an empty side.
Texture::Texture(int width, int height, Format format, TextureOptions options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), options_(options) {
    Census<Texture>().insert(this);
}

// `UploadAll` follows the plain pointers in the census, so none may outlast its texture.
Texture::~Texture() { Census<Texture>().erase(this); }

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    // Only `FromPixels` fills `pixels_`, so pictures from a PNG and render textures ignore
    // updates. A rectangle that reaches over an edge is dropped whole, not clipped.
    if (pixels_.empty() || x < 0 || y < 0 || width <= 0 || height <= 0) return;
    if (x + width > width_ || y + height > height_) return;
    const int rowSize = width * PixelSize();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels_[((y + row) * width_ + x) * PixelSize()], pixels + row * rowSize, rowSize);
    }
    // Equal bounds mean that nothing waits. Otherwise the range grows to span both changes: rows
    // 10 to 20 and then 40 to 50 make 10 to 50, with the untouched rows between sent too.
    changedTop_ = changedTop_ == changedBottom_ ? y : std::min(changedTop_, y);
    changedBottom_ = std::max(changedBottom_, y + height);
}

void Texture::SetRepeat(bool repeat) {
    wrapChanged_ |= options_.repeat != repeat;
    options_.repeat = repeat;
}

// Goes one way only: once whole, a picture is not halved again. The new size needs a new object,
// because the storage that `Create` allots is fixed.
void Texture::PrepareFor(float pixelsPerTexel) {
    if (!halved_ || pixelsPerTexel <= kMostHalvedScale) return;
    halved_ = false;
    object_ = {};
}

void Texture::Bind(int unit) {
    // The unit must be chosen first, since `Create` binds too and would otherwise displace the
    // texture of another unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!object_) Create();
    glBindTexture(GL_TEXTURE_2D, object_.id());
    if (changedTop_ != changedBottom_) UploadRows(changedTop_, changedBottom_);
    if (std::exchange(wrapChanged_, false)) {
        const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

void Texture::Create() {
    Mipmap picture = halved_ ? TakePicture().Halved() : TakePicture();
    object_ = gl::Object(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object_.id());
    const auto longest = static_cast<unsigned>(std::max(picture.width, picture.height));
    // One level for each halving of the longer side down to 1: 256 gives 9 levels, and so does
    // 300.
    glTexStorage2D(GL_TEXTURE_2D, options_.mipmaps ? std::bit_width(longest) : 1,
                   format_ == Format::Rgba ? GL_RGBA8 : GL_R8, picture.width, picture.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (format_ == Format::Alpha) {
        // A one-channel texture would read as (r, 0, 0, 1); this sends red to the other three as
        // well.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    UploadLevels(std::move(picture));
    // The whole picture has just gone up, so waiting rows are settled. The wrapping belongs to the
    // GL object, and a new one needs it set again.
    changedTop_ = changedBottom_ = 0;
    wrapChanged_ = true;
}

Mipmap Texture::TakePicture() {
    // Pixels are copied, because later updates build on them. The unpacked PNG is given away to
    // free its memory, and a second `Create` unpacks `png_` again.
    std::vector<std::uint8_t> pixels = png_.empty() ? pixels_ : std::exchange(unpacked_, {});
    if (pixels.empty() && !png_.empty()) {
        pixels = Unpack(png_);
        if (pixels.empty()) Log::Error("An image of {} x {} is damaged, and stays blank", width_, height_);
    }
    // Leaves a damaged picture, or a texture that never had pixels, transparent at its full size.
    pixels.resize(ByteSize());
    return {width_, height_, PixelSize(), std::move(pixels)};
}

void Texture::UploadLevels(Mipmap level) const {
    // GL expects rows padded to 4 bytes by default, and would read a 5-byte alpha row as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int index = 0;; ++index, level = level.Halved()) {
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, LayoutOf(format_), GL_UNSIGNED_BYTE,
                        level.pixels.data());
        if (!options_.mipmaps || level.width * level.height == 1) return;
    }
}

void Texture::UploadRows(int top, int bottom) {
    changedTop_ = changedBottom_ = 0;
    // Every smaller level derives from the changed rows, so all are made again. A halved picture
    // never comes here, as `Update` refuses those from a PNG.
    if (options_.mipmaps) return UploadLevels(TakePicture());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, bottom - top, LayoutOf(format_), GL_UNSIGNED_BYTE,
                    &pixels_[top * width_ * PixelSize()]);
}

}  // namespace qv
