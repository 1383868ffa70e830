#pragma once

#include <array>

#include "platform/core/Screen.h"
#include "platform/graphics/RenderTexture.h"

namespace qv {

// Takes the picture of the world to the window, with its bloom.
class Compositor {
public:
    // Without bloom if the intensity is 0. `filterEdges` is for a scene that was not multisampled.
    void Present(Texture& scene, float bloomIntensity, bool filterEdges, unsigned window, const Screen::View& area);

private:
    Texture& SpreadGlow(Texture& scene);

    // Each half the size of the one before.
    std::array<RenderTexturePtr, 3> ladder_;
    gl::Object noVertices_{gl::Kind::VertexArray};
};

}  // namespace qv
