#pragma once

#include "hosts/headless/OffscreenWindow.h"
#include "platform/core/Color.h"
#include "platform/core/Screen.h"
#include "support/CanvasFixture.h"

namespace qv {

// A canvas whose pixels can be looked at.
struct DrawnCanvasFixture : CanvasFixture {
    void Draw() {
        Renderer::Draw(viewport);
        pixels = Renderer::ReadPixels(viewport);
    }

    Vec3 At(Vec2 point) const {
        const glm::ivec2 pixel = Screen::ToPixel(point);
        const auto* rgb = &pixels.at((pixel.y * viewport.width + pixel.x) * 4);
        return Vec3(rgb[0], rgb[1], rgb[2]) / 255.f;
    }

    bool Shows(Vec2 point, Color color) const { return glm::distance(At(point), {color.r, color.g, color.b}) < 0.04f; }

    // Wider than the game, so that there are side bars to get wrong.
    Viewport viewport{700, 960};
    OffscreenWindow window{viewport};
    std::vector<std::uint8_t> pixels;
};

}  // namespace qv
