/*
 * Turns shape parameters into grids of vertices and merges the results into one mesh. Round shapes
 * about y become a profile that Lathe spins, tubes and arcs become a line of centres that Sweep
 * wraps, and both end in Sheet, which joins the grid into triangles. Each call adds a solid to a
 * deque, whose references stay valid as it grows, so callers can go on placing and painting a
 * shape after adding others. Build reads those settings, so they must be made before it.
 */
#include "platform/graphics/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Easing.h"

namespace qv {

namespace {

// The direction at an angle from +x towards +y.
Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Spins a (radius, y) pair about y, starting at the back so that the seam is there.
Vec3 Spin(const Vec2& point, float turn) {
    // Turn 0 gives heading (-1, 0), so the point lands at z = +radius, the back. Turn 0.5 lands at
    // the front and 0.75 at +x.
    const Vec2 heading = Heading((turn - 0.5f) * 2 * kPi);
    return {point.x * heading.y, point.y, -point.x * heading.x};
}

// Both ends are included, so this adds steps + 1 points, and a radius of 0 adds the same point
// that often.
void AddArc(std::vector<Vec2>& profile, const Vec2& centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        profile.push_back(centre + radius * Heading(from + (to - from) * static_cast<float>(i) / steps));
    }
}

// The normal is square to the line between the two neighbours. At a point given twice, each copy
// has its twin as one neighbour, so the first takes the normal of the segment before and the
// second that of the segment after, which makes the edge sharp.
Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t i) {
    // A long segment outweighs the short one beside it, which keeps the faces beside a bevel flat.
    const Vec2 along = profile[std::min(i + 1, profile.size() - 1)] - profile[i == 0 ? 0 : i - 1];
    // Three equal points in a row leave no direction, and normalizing zero would give NaN.
    if (along == Vec2(0)) return {1, 0};
    const Vec2 normal = glm::normalize(Vec2(along.y, -along.x));
    // On the axis a nearly vertical normal is made exactly vertical, so that all columns agree at
    // the pole of a dome. The tip of a steep cone keeps its slanted normals.
    const bool pole = profile[i].x < 1e-5f && std::abs(normal.y) > 0.85f;
    return pole ? Vec2(0, normal.y < 0 ? -1 : 1) : normal;
}

}  // namespace

// Calls `vertex` for each place in the grid, row by row, and overwrites the uv it returns: u grows
// with the column, and v falls from 1 in the first row to 0 in the last. Both counts must be at
// least 2, as the uv divides by one less.
Solid& MeshBuilder::Sheet(int rows, int columns, const std::function<Vertex(int, int)>& vertex) {
    Solid& solid = solids_.emplace_back();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Vertex& added = solid.vertices_.emplace_back(vertex(row, column));
            added.uv = {static_cast<float>(column) / (columns - 1), 1 - static_cast<float>(row) / (rows - 1)};
        }
    }

    // Rows that shrink to a pole and points given twice make triangles with no area, which are
    // left out. The limit is on the squared distance, so it means a gap of 1e-6.
    const auto same = [&](std::uint32_t a, std::uint32_t b) {
        const Vec3 gap = solid.vertices_[a].position - solid.vertices_[b].position;
        return glm::dot(gap, gap) < 1e-12f;
    };
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (!same(a, b) && !same(b, c) && !same(c, a)) solid.indices_.insert(solid.indices_.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = row * columns + column;
            // With 3 columns, the cell at row 0, column 1 gives 1, 4, 5 and 1, 5, 2, clockwise
            // from the front.
            addTriangle(corner, corner + columns, corner + columns + 1);
            addTriangle(corner, corner + columns + 1, corner + 1);
        }
    }
    return solid;
}

Solid& MeshBuilder::Lathe(const std::vector<Vec2>& profile) {
    // The extra column lies on the first one but has u = 1 instead of 0, so a texture runs once
    // around without a jump.
    return Sheet(static_cast<int>(profile.size()), detail + 1, [&](int row, int column) {
        const float turn = static_cast<float>(column) / detail;
        return Vertex{Spin(profile[row], turn), Spin(ProfileNormal(profile, row), turn)};
    });
}

Solid& MeshBuilder::Ellipsoid(const Vec3& radii) { return Sphere(1).Scaled(radii); }

Solid& MeshBuilder::Capsule(float radius, float height) {
    const float straight = std::max(0.0f, height / 2 - radius);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -straight}, radius, -kPi / 2, 0, QuarterSteps());
    // For a sphere both arcs contain the equator. Left in twice, it would count as a sharp edge
    // and show as a crease.
    if (straight == 0) profile.pop_back();
    AddArc(profile, {0, straight}, radius, 0, kPi / 2, QuarterSteps());
    return Lathe(profile);
}

Solid& MeshBuilder::Cylinder(float radius, float height, float bevel) {
    const float top = height / 2;
    // The bevel can't exceed the radius or half the height. At 0 the arcs below have no size and
    // give each rim twice, which keeps it sharp.
    bevel = std::min({bevel, radius, top});
    const int steps = bevel > 0 ? std::min(QuarterSteps(), 3) : 1;
    std::vector<Vec2> profile{{0, -top}};
    AddArc(profile, {radius - bevel, bevel - top}, bevel, -kPi / 2, 0, steps);
    AddArc(profile, {radius - bevel, top - bevel}, bevel, 0, kPi / 2, steps);
    profile.emplace_back(0, top);
    return Lathe(profile);
}

Solid& MeshBuilder::Cone(float radius, float height, float tipRadius) {
    const float top = height / 2;
    std::vector<Vec2> profile{{0, -top}, {radius, -top}, {radius, -top}};
    if (tipRadius > 0) {
        // The dome starts about where the slanted side touches it. Radius 0.3, height 1 and tip
        // 0.1 give atan2(0.2, 0.9), some 12.5 degrees above level.
        const float slope = std::atan2(radius - tipRadius, height - tipRadius);
        AddArc(profile, {0, top - tipRadius}, tipRadius, slope, kPi / 2, 3);
    } else {
        // A ring halfway up keeps the shading round, which triangles that meet in a point would break into stripes.
        profile.insert(profile.end(), {{radius / 4, top / 2}, {0, top}});
    }
    return Lathe(profile);
}

Solid& MeshBuilder::Box(const Vec3& size) {
    const Vec2 half = Vec2(size) / 2.0f;
    return Extrude({-half, {-half.x, half.y}, half, {half.x, -half.y}}, size.z);
}

Solid& MeshBuilder::RoundedSlab(const Vec3& size, float corner, float bevel) {
    const Vec3 half = size / 2.0f;
    corner = std::min({corner, half.x, half.z});
    bevel = std::min({bevel, corner, half.y});
    // Each corner has its own columns, ends included, and the flat sides are the gaps between
    // corners. At a detail of 24 that is 7 columns a corner, and 29 with the one that closes the
    // loop.
    const int around = QuarterSteps() + 1;
    const int edge = (bevel < corner ? 2 : std::min(QuarterSteps(), 4)) + 1;
    const int rows = 2 * edge + 2;

    return Sheet(rows, 4 * around + 1, [&](int row, int column) {
        const float up = row <= edge ? -1.0f : 1.0f;
        // The first and last rows are the middles of the bottom and top, one point for all
        // columns, which closes the faces.
        if (row == 0 || row == rows - 1) return Vertex{{0, up * half.y, 0}, {0, up, 0}};

        const int quarter = column / around % 4;
        const float step = static_cast<float>(column % around) / (around - 1);
        const Vec2 outwards = Heading((quarter + step) * kPi / 2);
        const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        // With an edge of 3, rows 1 to 3 tilt by -90, -45 and 0 degrees and rows 4 to 6 by 0, 45
        // and 90. The wall lies between the two rows at 0.
        const Vec2 tilt = Heading(static_cast<float>(row - edge - (row > edge)) / (edge - 1) * kPi / 2);
        const Vec2 plan = side * (Vec2(half.x, half.z) - corner) + outwards * (corner - bevel + bevel * tilt.x);
        return Vertex{{plan.x, up * (half.y - bevel) + bevel * tilt.y, plan.y},
                      {outwards.x * tilt.x, tilt.y, outwards.y * tilt.x}};
    });
}

Solid& MeshBuilder::Torus(float radius, float thickness) {
    const int sides = std::clamp(detail / 2, 4, 10);
    return Sheet(sides + 1, detail + 1, [&](int row, int column) {
        // The angle runs backwards because Sheet wants columns to go right as seen from outside;
        // forwards would turn the triangles inside out.
        const Vec2 outwards = Heading(-2 * kPi * column / detail);
        const Vec2 tilt = Heading(2 * kPi * row / sides);
        const Vec3 normal(outwards * tilt.x, tilt.y);
        return Vertex{Vec3(outwards * radius, 0) + normal * thickness, normal};
    });
}

Solid& MeshBuilder::Arc(float radius, float thickness, float fromDegrees, float toDegrees) {
    const int steps = std::max(4, static_cast<int>(std::abs(toDegrees - fromDegrees) / 360 * 1.5f * detail));
    std::vector<Vec2> flat;
    AddArc(flat, {0, 0}, radius, glm::radians(fromDegrees), glm::radians(toDegrees), steps);
    std::vector<Vec3> centres;
    for (const Vec2& point : flat) centres.emplace_back(point, 0);
    return Sweep(centres, thickness, thickness, std::clamp(detail / 2, 4, 10));
}

Solid& MeshBuilder::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius) {
    // Too short a path still gives a solid, though an empty one, so that chained calls work.
    if (path.size() < 2) return solids_.emplace_back();
    const int last = static_cast<int>(path.size()) - 1;
    // Two points make a straight tube, which needs no steps between. Five points at a detail of 24
    // get 24 / 4 = 6 steps a segment, so 25 centres.
    const int steps = last == 1 ? 1 : std::clamp(detail / last, 2, QuarterSteps());
    const Path curve(path);
    std::vector<Vec3> centres;
    for (int i = 0; i <= last * steps; ++i) centres.push_back(curve.At(static_cast<float>(i) / (last * steps)));
    return Sweep(centres, startRadius, endRadius, std::clamp(detail / 2, 4, 16));
}

// Needs at least two centres, since the radius is blended by ring / last. Tube and Arc both see to
// that.
Solid& MeshBuilder::Sweep(const std::vector<Vec3>& centres, float startRadius, float endRadius, int sides) {
    const int last = static_cast<int>(centres.size()) - 1;
    std::vector<Vec3> ahead, across;
    for (int i = 0; i <= last; ++i) {
        const Vec3 tangent = Normalized(centres[std::min(i + 1, last)] - centres[std::max(i - 1, 0)]);
        // Each ring turns as little as it can from the one before, so that the tube does not twist.
        const Vec3 hint = i > 0 ? across.back() : std::abs(tangent.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        ahead.push_back(tangent);
        // Taking away the part along the tangent leaves a direction square to it. The first hint
        // is z, or x where the tube itself runs nearly along z and little would be left.
        across.push_back(Normalized(hint - tangent * glm::dot(hint, tangent)));
    }

    const int capRows = sides > 6 ? 3 : 2;
    return Sheet(last + 1 + 2 * capRows, sides + 1, [&](int row, int column) {
        // The cap rows reuse the first or last ring and tilt it towards the pole. With 3 cap rows,
        // rows 0 to 3 are ring 0 at -90, -60, -30 and 0 degrees.
        const int ring = std::clamp(row - capRows, 0, last);
        const Vec2 tilt = Heading(static_cast<float>(row - capRows - ring) / capRows * kPi / 2);
        const Vec2 turn = Heading(2 * kPi * column / sides);
        const Vec3 outwards = across[ring] * turn.x + glm::cross(across[ring], ahead[ring]) * turn.y;
        const Vec3 normal = outwards * tilt.x + ahead[ring] * tilt.y;
        const float radius = std::lerp(startRadius, endRadius, static_cast<float>(ring) / last);
        return Vertex{centres[ring] + normal * radius, normal};
    });
}

Solid& MeshBuilder::Quad(const Vec2& size) {
    return Sheet(2, 2, [&](int row, int column) {
        return Vertex{.position = Vec3((Vec2(column, row) - 0.5f) * size, 0), .rim = 0};
    });
}

Solid& MeshBuilder::Ring(float innerRadius, float outerRadius) {
    Solid& ring = Sheet(2, detail + 1, [&](int row, int column) {
        return Vertex{.position = Vec3(Heading(-2 * kPi * column / detail) * (row == 0 ? innerRadius : outerRadius), 0),
                      .rim = 0};
    });
    // Replaces the uv from Sheet, which would wrap a texture around the ring, with a flat picture
    // over the outer circle: its rightmost point gets (1, 0.5) and its top (0.5, 0).
    for (Vertex& vertex : ring.vertices_) vertex.uv = 0.5f + Vec2(vertex.position) * Vec2(0.5f, -0.5f) / outerRadius;
    return ring;
}

Solid& MeshBuilder::Add(const Mesh& mesh) {
    Solid& solid = solids_.emplace_back();
    solid.vertices_ = mesh.vertices;
    solid.indices_ = mesh.indices;
    return solid;
}

MeshPtr MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    for (const Solid& solid : solids_) solid.AppendTo(*mesh);
    mesh->vertices.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    // Must follow the last vertex, as it measures the bounds.
    mesh->Changed();
    return mesh;
}

}  // namespace qv
