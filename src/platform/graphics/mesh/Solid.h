#pragma once

#include <functional>

#include "platform/graphics/mesh/Mesh.h"

namespace qv {

// One shape in a `MeshBuilder`. Whatever the order of the calls, it is scaled, then turned, then moved.
class Solid {
public:
    Solid& At(const Vec3& position);
    Solid& Turned(const Vec3& eulerDegrees);
    Solid& Turned(float x, float y, float z) { return Turned(Vec3(x, y, z)); }
    Solid& Scaled(const Vec3& scale);
    Solid& At(float x, float y, float z) { return At(Vec3(x, y, z)); }
    Solid& Scaled(float x, float y, float z) { return Scaled(Vec3(x, y, z)); }

    Solid& Colored(const Color& color);
    // From the shape's lowest point to its highest, once placed.
    Solid& Gradient(const Color& bottom, const Color& top);
    // Colours each vertex by its place in the finished mesh. Fine markings need more `MeshBuilder::detail`.
    Solid& Painted(std::function<Color(Vec3)> paint);
    // From 0 to 1: how far it shines by itself, unshaded and with bloom.
    Solid& Glowing(float glow = 1);
    // Adds its mirror image across x = 0 as well: the other ear.
    Solid& Mirrored();

private:
    friend class MeshBuilder;

    void AppendTo(Mesh& mesh) const;
    void AppendSide(Mesh& mesh, float side) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Vec3 position_{0}, turn_{0}, scale_{1};
    // Takes the place in the mesh and the share of the shape's height.
    std::function<Color(Vec3, float)> paint_;
    float glow_ = 0;
    bool mirrored_ = false;
};

}  // namespace qv
