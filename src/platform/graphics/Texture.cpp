#include "platform/graphics/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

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

const stbi_uc* BytesOf(std::string_view png) { return reinterpret_cast<const stbi_uc*>(png.data()); }

// Reads the size, and sees that the file begins and ends as a PNG does, without unpacking it.
bool Inspect(std::string_view png, int& width, int& height) {
    int channels = 0;
    return png.starts_with("\x89PNG") && png.ends_with("IEND\xae\x42\x60\x82") &&
           stbi_info_from_memory(BytesOf(png), static_cast<int>(png.size()), &width, &height, &channels) &&
           width <= kMaxSide && height <= kMaxSide;
}

// Premultiplied RGBA; empty if the image is damaged.
std::vector<std::uint8_t> Unpack(std::string_view png) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> image(
        stbi_load_from_memory(BytesOf(png), static_cast<int>(png.size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!image) return {};
    std::vector<std::uint8_t> pixels(image.get(), image.get() + width * height * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i + 3] == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * pixels[i + 3] + 127) / 255;
    }
    return pixels;
}

TexturePtr FromPng(std::string_view png, TextureOptions options) {
    int width = 0, height = 0;
    if (!Inspect(png, width, height)) return nullptr;
    return std::make_shared<Texture>(width, height, Texture::Format::Rgba, options);
}

}  // namespace

TexturePtr Texture::FromPixels(int width, int height, Format format, std::vector<std::uint8_t> pixels,
                               TextureOptions options) {
    auto texture = std::make_shared<Texture>(width, height, format, options);
    texture->pixels_ = std::move(pixels);
    texture->pixels_.resize(texture->ByteSize());
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes, TextureOptions options) {
    TexturePtr texture = FromPng(bytes, options);
    if (texture) texture->unpacked_ = Unpack(bytes);
    return texture && !texture->unpacked_.empty() ? texture : nullptr;
}

TexturePtr Texture::Load(const std::string& address, TextureOptions options) {
    static std::map<std::string, TexturePtr> loaded;
    const auto [entry, isNew] = loaded.try_emplace(address);
    if (!isNew) return entry->second;

    auto bytes = Content::Read(address);
    if (bytes) entry->second = FromPng(*bytes, options);
    if (entry->second) {
        entry->second->png_ = std::move(*bytes);
    } else {
        Log::Error("The image {} is missing or damaged", address);
    }
    return entry->second;
}

const TexturePtr& Texture::White() {
    static const TexturePtr white = FromPixels(1, 1, Format::Rgba, {255, 255, 255, 255});
    return white;
}

void Texture::UploadAll() {
    for (Texture* texture : Census<Texture>()) texture->Bind();
}

Texture::Texture(int width, int height, Format format, TextureOptions options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), options_(options) {
    Census<Texture>().insert(this);
}

Texture::~Texture() { Census<Texture>().erase(this); }

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (pixels_.empty() || x < 0 || y < 0 || width <= 0 || height <= 0) return;
    if (x + width > width_ || y + height > height_) return;
    const int rowSize = width * PixelSize();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels_[((y + row) * width_ + x) * PixelSize()], pixels + row * rowSize, rowSize);
    }
    changedTop_ = changedTop_ == changedBottom_ ? y : std::min(changedTop_, y);
    changedBottom_ = std::max(changedBottom_, y + height);
}

void Texture::SetRepeat(bool repeat) {
    wrapChanged_ |= options_.repeat != repeat;
    options_.repeat = repeat;
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!object_) Create();
    glBindTexture(GL_TEXTURE_2D, object_.id());
    if (changedTop_ != changedBottom_) Upload(pixels_, changedTop_, changedBottom_);
    if (std::exchange(wrapChanged_, false)) {
        const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

void Texture::Create() {
    object_ = gl::Object(gl::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object_.id());
    const int levels = options_.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width_, height_))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format_ == Format::Rgba ? GL_RGBA8 : GL_R8, width_, height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (format_ == Format::Alpha) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }

    if (!pixels_.empty()) return Upload(pixels_, 0, height_);
    std::vector<std::uint8_t> unpacked = std::exchange(unpacked_, {});
    if (!png_.empty()) {
        unpacked = Unpack(std::exchange(png_, {}));
        if (unpacked.empty()) Log::Error("An image of {} x {} is damaged, and stays blank", width_, height_);
    }
    unpacked.resize(ByteSize());
    Upload(unpacked, 0, height_);
}

void Texture::Upload(const std::vector<std::uint8_t>& pixels, int top, int bottom) {
    const GLenum format = format_ == Format::Rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, bottom - top, format, GL_UNSIGNED_BYTE,
                    &pixels[top * width_ * PixelSize()]);
    changedTop_ = changedBottom_ = 0;
    if (!options_.mipmaps) return;

    Mipmap mipmap{width_, height_, PixelSize(), pixels};
    for (int level = 1; mipmap.width > 1 || mipmap.height > 1; ++level) {
        mipmap = mipmap.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, mipmap.width, mipmap.height, format, GL_UNSIGNED_BYTE,
                        mipmap.pixels.data());
    }
}

}  // namespace qv
