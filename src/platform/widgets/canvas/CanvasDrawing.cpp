/*
 * Draws the placed widgets through one shared painter, which gathers their shapes and sends them
 * out in a single flush. Widgets beneath the last one that hides the whole canvas are skipped, and
 * by the same test CoversWorld tells whether the scene behind can be seen. WarmUp sends a small
 * quad through the same painter for each kind of brush, before the real ones are needed.
 */
#include <span>

#include "platform/core/Immortal.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Font.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/canvas/CanvasPainter.h"
#include "platform/widgets/canvas/Placement.h"

namespace qv {
namespace {

constexpr float kSlack = 0.5f;

bool CoversCanvas(const PlacedWidget& placed) {
    if (placed.tint.a < 1 || placed.zoom < 1 || !placed.widget->IsOpaque()) return false;
    // Pulled in by half a unit, so that rounding at the very edge does not fail a widget that
    // fills the canvas. Contains also tests the clip, so a cut-off widget does not pass.
    const Vec2 corner = Screen::CanvasSize() / 2.f - kSlack;
    return placed.Contains(corner) && placed.Contains(-corner) && placed.Contains({corner.x, -corner.y}) &&
           placed.Contains({-corner.x, corner.y});
}

CanvasPainter::View ViewOf(const Placement& placed) {
    const Mat4& world = placed.node->WorldMatrix();
    // A world point p is seen at p * zoom + shift. The axes are directions, so they take the zoom
    // but not the shift.
    return {Vec2(world[3]) * placed.zoom + placed.shift, Vec2(world[0]) * placed.zoom, Vec2(world[1]) * placed.zoom,
            placed.tint, placed.clip};
}

}  // namespace

bool Canvas::CoversWorld() { return std::ranges::any_of(PlaceWidgets(), CoversCanvas); }

void Canvas::DrawAll() {
    const std::vector<PlacedWidget> widgets = PlaceWidgets();
    std::size_t first = 0;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // The last match wins. With none, first stays 0 and the list is drawn from its start.
        if (CoversCanvas(widgets[i])) first = i;
    }

    auto& painter = Immortal<CanvasPainter>();
    for (const PlacedWidget& placed : std::span(widgets).subspan(first)) {
        if (placed.clip.IsEmpty()) continue;
        painter.SetView(ViewOf(placed));
        placed.widget->Paint(painter);
    }
    painter.Flush();
}

// Drivers finish compiling a shader only when they first draw with it, so this paints a speck with every kind of brush.
void Canvas::WarmUp() {
    for (char32_t code = U'!'; code <= U'~'; ++code) Font::Quad(code, {0, 0}, 1);

    std::vector<Brush> brushes = {{}, {.opaque = true}, {.texture = Font::Atlas().get(), .isText = true}};
    for (const Graphic* graphic : Scenes::World().GetAllInTree<Graphic>(true)) {
        if (graphic->material) brushes.push_back({.material = graphic->material.get()});
    }
    // A picture whose sides are powers of two is another kind.
    const TexturePtr pictures[] = {Texture::FromPixels(6, 6, Texture::Format::Rgba, {}, {.mipmaps = true}),
                                   Texture::FromPixels(8, 8, Texture::Format::Rgba, {}, {.mipmaps = true})};
    // Brushes hold bare pointers, so the pictures must live until the flush below.
    for (const TexturePtr& picture : pictures) brushes.push_back({.texture = picture.get()});

    auto& painter = Immortal<CanvasPainter>();
    const Rect speck{{0, 0}, {4, 4}};
    // The painter drops a quad that lies outside the clip, so the clip has to take in the speck.
    painter.SetView({.clip = speck});
    for (const Brush& brush : brushes) {
        painter.Use(brush);
        painter.Quad(speck, {0, 0}, {1, 1}, Color::Black(), Color::Black());
    }
    painter.Flush();
}

}  // namespace qv
