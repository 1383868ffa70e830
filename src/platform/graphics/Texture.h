#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/gl/Object.h"

namespace qv {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Mipmap;

struct TextureOptions {
    bool mipmaps = false;
    bool repeat = false;
};

// An image to draw with. It lives in ordinary memory until its first use, so it needs no drawing context to exist.
// Colours are premultiplied by alpha, and (0, 0) is the top left corner.
class Texture {
public:
    // An `Alpha` texture has one byte a pixel, which a shader reads in all four channels.
    enum class Format { Rgba, Alpha };

    // Missing pixels are transparent, so an empty list makes a blank texture.
    static TexturePtr FromPixels(int width, int height, Format format, std::vector<std::uint8_t> pixels = {},
                                 TextureOptions options = {});
    // Null if the bytes are not a whole PNG image.
    static TexturePtr Decode(std::string_view bytes, TextureOptions options = {.mipmaps = true});
    // A built-in PNG, shared by all who ask for it and unpacked only when drawn. Null, with an error logged, if it is
    // missing or damaged.
    static TexturePtr Load(const std::string& address, TextureOptions options = {.mipmaps = true});
    static const TexturePtr& White();

    // Lets go of the large built-in pictures that nobody holds, and uploads all that is not on the device yet.
    static void UploadAll();

    Texture(int width, int height, Format format, TextureOptions options);
    virtual ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }

    // Replaces a rectangle of a texture made from pixels. The new rows are tightly packed.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    void SetRepeat(bool repeat);

    // A large picture goes to the device at half its size, which is all that a small window shows of it, until it is
    // about to be drawn larger than that.
    void PrepareFor(float pixelsPerTexel);

    // Makes this the texture of a unit, uploading first whatever has changed.
    void Bind(int unit = 0);

protected:
    unsigned id() const { return object_.id(); }

private:
    static TexturePtr FromPng(std::string_view png, TextureOptions options);

    int PixelSize() const { return format_ == Format::Rgba ? 4 : 1; }
    std::size_t ByteSize() const { return static_cast<std::size_t>(width_) * height_ * PixelSize(); }
    void Create();
    void UploadRows(int top, int bottom);
    void UploadLevels(Mipmap level) const;
    Mipmap TakePicture();

    int width_, height_;
    Format format_;
    TextureOptions options_;
    std::vector<std::uint8_t> pixels_;
    std::string png_;
    std::vector<std::uint8_t> unpacked_;  // From `Decode` until the upload.
    bool halved_ = false;
    int changedTop_ = 0, changedBottom_ = 0;
    bool wrapChanged_ = true;
    gl::Object object_;
};

}  // namespace qv
