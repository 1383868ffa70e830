/*
 * Makes sprites of whole textures and cuts parts from them by narrowing the texture coordinates;
 * the parts share the texture.
 */
#include "platform/widgets/Sprite.h"

#include "platform/graphics/Texture.h"

namespace qv {

Sprite::Sprite(TexturePtr whole) : texture(std::move(whole)) {
    if (texture) size = Vec2(texture->width(), texture->height());
}

Sprite Sprite::Load(const std::string& address) { return Sprite(Texture::Load(address)); }

Sprite Sprite::Decode(const std::string& bytes) { return Sprite(Texture::Decode(bytes)); }

Sprite Sprite::Part(Vec2 corner, Vec2 partSize) const {
    if (!texture) return {};
    // Turns a corner counted from the top into one from the bottom: in a height of 100, a part 30
    // high at 10 starts at 60.
    const Vec2 bottomLeft(corner.x, size.y - corner.y - partSize.y);
    Sprite part = *this;
    part.uvMin = glm::mix(uvMin, uvMax, bottomLeft / size);
    part.uvMax = glm::mix(uvMin, uvMax, (bottomLeft + partSize) / size);
    part.size = partSize;
    return part;
}

}  // namespace qv
