#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace qv {

namespace gl {
class Geometry;
}

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    Vec2 uv;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    // From 0 to 1: how far the surface shines by itself, like a lit window, and so blooms.
    float glow = 0;
    // How much rim light it takes. Flat faces take none, as it would wash over the whole of them.
    float rim = 1;

    void SetColor(const Color& value);
};

struct Bounds {
    Vec3 center;
    Vec3 extent;  // Half the size.
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Triangles, clockwise when seen from the front. Most are made by a `MeshBuilder` and shared between renderers.
class Mesh {
public:
    // A unit square about the origin that faces -z.
    static const MeshPtr& Quad();
    // Uploads every mesh that is not on the device yet.
    static void UploadAll();

    Mesh();
    ~Mesh();

    // Call `Changed` after editing these.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    void Changed();

    // Adds four corners, given clockwise.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void Clear();

    const Bounds& bounds() const { return bounds_; }
    void Draw();

private:
    void Upload();

    Bounds bounds_;
    bool changed_ = true;
    std::unique_ptr<gl::Geometry> geometry_;
};

}  // namespace qv
