#pragma once

#include "platform/graphics/RenderTexture.h"

namespace qv {

// Colour and depth to draw a scene into, on its way to a texture.
class SceneBuffer {
public:
    explicit SceneBuffer(bool multisampled) : multisampled_(multisampled) {}

    // Directs drawing here. The picture is in `target` after `End`.
    void Begin(RenderTexture& target);
    void End(RenderTexture& target) const;

private:
    void Allocate(int width, int height);

    bool multisampled_;
    int width_ = 0, height_ = 0;
    gl::Object framebuffer_, color_, depth_;
};

}  // namespace qv
