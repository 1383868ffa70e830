#pragma once

#include <array>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/mesh/Mesh.h"

namespace qv {

class Camera;
class Node;

struct DrawItem {
    Mesh* mesh;
    const Material* material;
    Mat4 model;
    Color tint;
    Blend blend;
    int order;
    float depth;
};

// All that one camera sees in one frame, in the order in which to draw it.
class DrawList {
public:
    explicit DrawList(Camera& camera);
    ~DrawList();

    // For the drawables. The mesh and the material must last until the frame is drawn.
    void Add(Mesh& mesh, const Material& material, const Mat4& model, Color tint = {1, 1, 1, 1}, int order = 0);
    // An empty mesh for this frame only.
    Mesh& Scratch();
    // Leaves out the children of the drawable's node whose local z is less than this.
    void SkipChildrenBefore(float z) { leastChildZ_ = z; }
    // The camera's place and its axes in the world.
    Vec3 eye, right, up, forward;

    const std::vector<DrawItem>& items() const { return items_; }

private:
    void Visit(Node& node, float opacity);
    bool Sees(const Bounds& bounds, const Mat4& model) const;
    void Sort();

    Camera& camera_;
    std::array<Vec4, 6> frustum_;
    std::vector<DrawItem> items_;
    float opacity_ = 1;
    float leastChildZ_ = 0;
    std::size_t firstScratch_;
};

}  // namespace qv
