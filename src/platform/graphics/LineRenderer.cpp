/*
 * Rebuilds the ribbon on each submit, as one quad between each pair of neighbouring points, since
 * its edges depend on where the eye is.
 */
#include "platform/graphics/LineRenderer.h"

#include "platform/graphics/render/DrawList.h"

namespace qv {

void LineRenderer::Submit(DrawList& list) {
    // Two points are the least that make a quad, and they keep the divisor in `uv` above zero.
    if (points.size() < 2 || !material) return;
    const auto edge = [&](std::size_t i, float side) {
        // The direction runs from the point before to the point after, so both quads that meet at
        // a point share its edge and leave no gap; an end point stands in for its missing
        // neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 across = Normalized(glm::cross(along, list.eye - points[i]));
        return Vertex{.position = points[i] + across * (side * width / 2),
                      .uv = {static_cast<float>(i) / static_cast<float>(points.size() - 1), 0.5f - side / 2}};
    };

    Mesh& mesh = list.Scratch();
    for (std::size_t i = 1; i < points.size(); ++i) {
        mesh.AddQuad({edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
    }
    mesh.Changed();
    // The points are already in world space, hence the identity matrix.
    list.Add(mesh, *material, Mat4(1), color, order);
}

}  // namespace qv
