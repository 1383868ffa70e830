#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace qv {

class Texture;

// A picture for the interface: a region of a texture. It is cheap to copy, and empty by default.
struct Sprite {
    Sprite() = default;
    // The whole texture, a canvas unit to a pixel.
    explicit Sprite(std::shared_ptr<Texture> whole);

    // A built-in picture: "Art/icons/star.png". Empty, with an error logged, if it cannot be read.
    static Sprite Load(const std::string& address);
    // From the bytes of a PNG, for a load by address. Empty if they are damaged.
    static Sprite Decode(const std::string& bytes);

    // A part of this sprite, in its pixels from the top left.
    Sprite Part(Vec2 corner, Vec2 partSize) const;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::shared_ptr<Texture> texture;
    // The texture's coordinates at the sprite's bottom left and top right.
    Vec2 uvMin{0, 1};
    Vec2 uvMax{1, 0};
    Vec2 size{0, 0};
};

}  // namespace qv
