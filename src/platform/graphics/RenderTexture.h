#pragma once

#include "platform/graphics/Texture.h"

namespace qv {

// A texture that a camera draws into, with smooth edges and the same way up as any other: for a live model in a
// screen, or a reflection. It is transparent until it has been drawn.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Make(int width, int height) {
        return std::make_shared<RenderTexture>(width, height);
    }

    RenderTexture(int width, int height) : Texture(width, height, Format::Rgba, {}) {}

    // The framebuffer whose colour is this texture.
    unsigned Framebuffer();

private:
    gl::Object framebuffer_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace qv
