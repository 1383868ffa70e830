/*
 * Builds shapes from flat outlines: polygons, extrusions and stars. An outline is first tidied and
 * made clockwise, which the corner tests, wall normals and face windings all rely on. Extrude then
 * makes the wall as a sheet, insets the outline by the bevel and closes both ends with
 * triangulated faces that have vertices of their own. Star skips these steps and writes its facets
 * directly.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/graphics/mesh/MeshBuilder.h"

namespace qv {

namespace {

using Outline = std::vector<Vec2>;

// Positive if the path from a through b to c turns clockwise.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // This is twice the signed area of the triangle, and 0 when the points are in line: (0,0),
    // (0,1), (1,1) gives 1.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Outline Clockwise(Outline outline) {
    // Equal neighbours, and an end that repeats the start, would be edges of no length, whose
    // normals in Wall would be NaN.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    float area = 0;
    // The signed triangles of a fan add up to the outline's area even when it is concave, since
    // the parts outside cancel out.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Cuts off one corner after another that holds no other point.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // `tries` counts the corners refused in a row, so the loop ends after a full round without a
    // cut. A clockwise square 0, 1, 2, 3 gives 3, 0, 1 and then 1, 2, 3.
    for (std::size_t i = 0, tries = 0; left.size() >= 3 && tries < left.size(); ++i, ++tries) {
        i %= left.size();
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](std::uint32_t p) {
            // Points on the border count as inside too, so no cut runs through another corner.
            return p != a && p != b && p != c && Turn(outline[a], outline[b], outline[p]) >= 0 &&
                   Turn(outline[b], outline[c], outline[p]) >= 0 && Turn(outline[c], outline[a], outline[p]) >= 0;
        };
        // Only a corner that turns clockwise can be cut; a hollow or straight one has to wait
        // until its neighbours change.
        if (Turn(outline[a], outline[b], outline[c]) <= 0 || std::ranges::any_of(left, inside)) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        // The loop's increment wraps this round to 0, which allows the shorter outline a full
        // round again.
        tries = static_cast<std::size_t>(-1);
    }
    return triangles;
}

// A place on the wall of an extruded outline. A sharp corner is two of them, with different normals.
struct WallPoint {
    Vec2 position, normal, mitre;
};

// Fills `mitres` with one entry for each outline point, while the wall gets one or two. Edges that
// meet at less than about 41 degrees share a normal and look round; a square corner gets two.
std::vector<WallPoint> Wall(const Outline& outline, Outline& mitres) {
    constexpr float kSmoothCosine = 0.75f;
    const auto normalOf = [&](std::size_t edge) {
        const Vec2 along = outline[(edge + 1) % outline.size()] - outline[edge % outline.size()];
        return glm::normalize(Vec2(-along.y, along.x));
    };
    std::vector<WallPoint> wall;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Adding the size keeps the unsigned index from going below 0 at the first point.
        const Vec2 before = normalOf(i + outline.size() - 1), after = normalOf(i);
        const float cosine = glm::dot(before, after);
        // Moving a corner by its mitre shifts both edges by 1: normals (-1, 0) and (0, 1) give
        // (-1, 1). The floor of 0.3 keeps very sharp corners from shooting far out.
        const Vec2 mitre = mitres.emplace_back((before + after) / std::max(1 + cosine, 0.3f));
        if (cosine > kSmoothCosine) {
            wall.push_back({outline[i], glm::normalize(mitre), mitre});
        } else {
            wall.insert(wall.end(), {{outline[i], before, mitre}, {outline[i], after, mitre}});
        }
    }
    return wall;
}

// Adds the outline as a face at depth z that looks along z in the direction `facing`.
void AddFace(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Outline& outline, float z,
             float facing) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    auto triangles = Triangulate(outline);
    // Reversing the whole list also reverses each triangle, which turns the face to +z.
    if (facing > 0) std::ranges::reverse(triangles);
    // The face's vertices are added after its indices, so the size is still the number of its
    // first vertex.
    for (std::uint32_t index : triangles) indices.push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    for (const Vec2& point : outline) {
        vertices.push_back({{point, z}, {0, 0, facing}, Vec2(point.x - low.x, high.y - point.y) / (high - low)});
        vertices.back().rim = 0;
    }
}

}  // namespace

Solid& MeshBuilder::Polygon(const std::vector<Vec2>& outline) {
    Solid& solid = solids_.emplace_back();
    AddFace(solid.vertices_, solid.indices_, Clockwise(outline), 0, -1);
    return solid;
}

Solid& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
    Outline face = Clockwise(outline), mitres;
    if (face.size() < 3) return solids_.emplace_back();
    const std::vector<WallPoint> wall = Wall(face, mitres);
    const float half = depth / 2;
    bevel = std::min(bevel, half);

    const int edge = bevel > 0 ? 3 : 1;
    Solid& solid = Sheet(2 * edge, static_cast<int>(wall.size()) + 1, [&](int row, int column) {
        const WallPoint& point = wall[column % wall.size()];
        const bool back = row >= edge;
        // With a bevel the rows tilt by -90, -45, 0 and then 0, 45, 90 degrees. Without one there
        // are just two rows, both at 0.
        const float tilt = static_cast<float>(row - edge + !back) * kPi / 4;
        const float z = (back ? half - bevel : bevel - half) + bevel * std::sin(tilt);
        return Vertex{.position = {point.position - point.mitre * bevel * (1 - std::cos(tilt)), z},
                      .normal = {point.normal * std::cos(tilt), std::sin(tilt)},
                      .rim = 0};
    });

    // The same inset as the wall has at 90 degrees, so the faces meet its rims.
    for (std::size_t i = 0; i < face.size(); ++i) face[i] -= mitres[i] * bevel;
    AddFace(solid.vertices_, solid.indices_, face, -half, -1);
    AddFace(solid.vertices_, solid.indices_, face, half, 1);
    return solid;
}

Solid& MeshBuilder::Star(float outerRadius, float innerRadius, float depth, int points) {
    Solid& solid = solids_.emplace_back();
    // Corners run clockwise from the top, outer ones at even numbers. For 5 points they are 36
    // degrees apart, and number 10 is back at the top.
    const auto corner = [&](int i) {
        const float angle = kPi * static_cast<float>(i) / points;
        return Vec3(std::sin(angle), std::cos(angle), 0) * (i % 2 == 0 ? outerRadius : innerRadius);
    };
    const auto addFacet = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        // Facets share no vertices, so that each keeps its own flat normal.
        for (const Vec3& position : {a, b, c}) {
            solid.indices_.push_back(static_cast<std::uint32_t>(solid.vertices_.size()));
            solid.vertices_.push_back({position, Normalized(glm::cross(b - a, c - a))});
        }
    };
    for (int i = 0; i < 2 * points; ++i) {
        addFacet({0, 0, -depth / 2}, corner(i), corner(i + 1));
        // The back swaps its corners to face +z.
        addFacet({0, 0, depth / 2}, corner(i + 1), corner(i));
    }
    return solid;
}

}  // namespace qv
