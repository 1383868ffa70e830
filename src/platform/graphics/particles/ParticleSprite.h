#pragma once

#include "platform/graphics/Texture.h"

namespace qv {

enum class ParticleSprite { Glow, Dot, Star, Sparkle, Ring, Square, Heart };

// A white shape to be tinted. `Glow` also makes soft halos and shadows on a quad.
const TexturePtr& SpriteTexture(ParticleSprite sprite);

}  // namespace qv
