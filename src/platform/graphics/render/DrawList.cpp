/*
 * Gathers what a camera draws, all within the constructor. It takes the camera's axes and frustum,
 * walks the node tree, lets each live drawable on a visible layer submit itself, and sorts the
 * result. Submitting calls back into Add and Scratch, which rely on the opacity that Visit has
 * just stored. Scratch meshes come from a pool shared by all lists, so a list made during another
 * must be destroyed first.
 */
#include "platform/graphics/render/DrawList.h"

#include <algorithm>
#include <deque>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"

namespace qv {

namespace {

constexpr float kFaintest = 1.0f / 255;

// Lists nest when a mirror draws, so they take from the pool like a stack.
std::deque<Mesh> scratchPool;
std::size_t scratchUsed = 0;

}  // namespace

DrawList::DrawList(Camera& camera) : camera_(camera), firstScratch_(scratchUsed) {
    const Mat4 view = camera.View();
    const Mat4 pose = glm::inverse(view);
    right = pose[0];
    up = pose[1];
    forward = -pose[2];
    eye = pose[3];

    const Mat4 rows = glm::transpose(camera.customCulling.value_or(camera.Projection() * view));
    // A point is in view when -w <= x <= w, and likewise for y and z, so each plane is the last
    // row plus or minus another, and is positive inside. The planes are not normalised; Sees needs
    // only the sign.
    frustum_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};

    Visit(Scenes::World(), 1);
    Sort();
}

DrawList::~DrawList() { scratchUsed = firstScratch_; }

void DrawList::Visit(Node& node, float opacity) {
    opacity *= node.Opacity();
    if (!node.IsActive() || opacity < kFaintest || node.LocalScale() == Vec3(0)) return;

    // The layer hides only this node's own components. Its children are visited all the same.
    const bool seen = camera_.layerMask >> node.layer & 1;
    // By index, since a callback may add to these lists.
    for (std::size_t i = 0; seen && i < node.Components().size(); ++i) {
        if (node.Components()[i]->IsLive()) node.Components()[i]->OnBeforeDraw(camera_);
    }
    opacity_ = opacity;
    leastChildZ_ = -INFINITY;
    for (std::size_t i = 0; seen && i < node.Components().size(); ++i) {
        auto* drawable = dynamic_cast<Drawable*>(node.Components()[i].get());
        if (drawable && drawable->IsLive()) drawable->Submit(*this);
    }
    // Visiting a child overwrites `leastChildZ_`, so this node's limit is copied first.
    const float leastZ = leastChildZ_;
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        if (Node& child = *node.Children()[i]; child.LocalPosition().z >= leastZ) Visit(child, opacity);
    }
}

void DrawList::Add(Mesh& mesh, const Material& material, const Mat4& model, Color tint, int order) {
    tint.a *= opacity_;
    const float alpha = tint.a * material.GetFloat("Alpha");
    if (mesh.indices.empty() || alpha < kFaintest) return;
    if (!material.fillsView && !Sees(mesh.bounds(), model)) return;

    // An opaque surface that has begun to fade must be sorted and blended with the transparent
    // ones.
    const bool fading = material.blend == Blend::Opaque && alpha < 1 - kFaintest;
    const float depth = glm::dot(Vec3(model * Vec4(mesh.bounds().center, 1)) - eye, forward);
    // The sky is the last of the opaque surfaces, but the first of the others.
    order += fading && material.fillsView ? -material.order : material.order;
    items_.push_back({&mesh, &material, model, tint, fading ? Blend::Alpha : material.blend, order, depth});
}

Mesh& DrawList::Scratch() {
    // A deque keeps its elements in place as it grows at the end, so the mesh pointers already
    // held by items stay valid.
    if (scratchUsed == scratchPool.size()) scratchPool.emplace_back();
    Mesh& mesh = scratchPool[scratchUsed++];
    mesh.Clear();
    return mesh;
}

bool DrawList::Sees(const Bounds& bounds, const Mat4& model) const {
    return std::ranges::all_of(frustum_, [&](const Vec4& worldPlane) {
        // Brings the plane into the mesh's space, so the box need not be transformed. The second
        // term below is the box's furthest reach towards the plane's inner side; the mesh is
        // dropped only if even that falls behind one plane. A box near a corner may pass unseen,
        // which costs only a draw.
        const Vec4 plane = worldPlane * model;
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extent) >= 0;
    });
}

// Opaque surfaces go from near to far, so that hidden pixels are never shaded; the rest from far to near.
void DrawList::Sort() {
    std::ranges::stable_sort(items_, {}, [](const DrawItem& item) {
        const bool blended = item.blend != Blend::Opaque;
        // False sorts before true, so opaque items come first. Depths 2 and 5 are drawn as 2, 5
        // when opaque and as 5, 2 when blended. Ties keep the order of the tree.
        return std::tuple(blended, item.order, blended ? -item.depth : item.depth);
    });
}

}  // namespace qv
