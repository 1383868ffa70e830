#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace qv {

class Material;
class Texture;

// What the next shapes are painted with. With no texture they are plain colour.
struct Brush {
    Texture* texture = nullptr;
    const Material* material = nullptr;
    bool isText = false;
    // The shapes hide what is behind them, so they need no blending.
    bool opaque = false;

    bool operator==(const Brush&) const = default;
};

// Gathers the shapes of a frame's interface into as few draws as it can. A widget paints in its node's own space.
class CanvasPainter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    // How the widget that paints next is seen: its space on the canvas, its tint and opacity, and where it is cut off.
    struct View {
        Vec2 origin{0}, right{1, 0}, up{0, 1};
        Color tint;
        Rect clip;
    };

    void Use(const Brush& brush, bool additive = false);
    // For text: the atlas value at which a letter ends, and the size of an em.
    void SetTextEdge(float edge, float fontSize);
    // The corners go round the shape.
    void Quad(const std::array<Corner, 4>& corners);
    void Quad(const Rect& area, Vec2 uvMin, Vec2 uvMax, Color bottom, Color top);
    void Triangle(const Corner& a, const Corner& b, const Corner& c) { Quad({a, b, c, c}); }
    float PixelsPerUnit() const;

    // The canvas's side.
    void SetView(const View& view) { view_ = view; }
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
        Vec2 edge;
    };
    struct Batch {
        Brush brush;
        Rect clip;
        std::size_t firstIndex;
        Rect bounds;  // what its shapes cover, on the canvas
        std::size_t indexCount = 0;
    };

    std::array<std::uint8_t, 4> Pack(Color color) const;
    void Regroup();
    void PrepareTexture(const Vertex& corner, const Vertex& opposite) const;

    View view_;
    Brush brush_;
    bool additive_ = false;
    Vec2 edge_{0};
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

}  // namespace qv
