#pragma once

#include <deque>

#include "platform/graphics/mesh/Solid.h"

namespace qv {

// Merges smooth solids into one mesh, so that a whole model is one draw:
//
//     MeshBuilder head;
//     head.Sphere(0.5f).Scaled(1.1f, 1, 1).Colored(fur);
//     head.Cone(0.2f, 0.4f).At(0.3f, 0.5f, 0).Turned(0, 0, -20).Colored(fur).Mirrored();
//     AddMesh(root, "Head", head.Build(), Material::Toon());
//
// Shapes are centred on the origin. Round ones stand along y. Flat ones lie in the xy plane and face -z, towards a
// camera that looks forward; `Turned(90, 0, 0)` lays them on the ground.
class MeshBuilder {
public:
    explicit MeshBuilder(int segments = 24) : detail(segments) {}

    // Segments in a full circle, for the shapes added from now on. Small and distant things need about 10.
    int detail;

    Solid& Sphere(float radius) { return Capsule(radius, 2 * radius); }
    Solid& Ellipsoid(const Vec3& radii);
    // The height includes the round ends.
    Solid& Capsule(float radius, float height);
    Solid& Cylinder(float radius, float height, float bevel = 0);
    // With a `tipRadius` it ends in a dome of that radius.
    Solid& Cone(float radius, float height, float tipRadius = 0);
    // Spins (radius, y) points, listed from the bottom up, around y. A point given twice makes a sharp edge.
    Solid& Lathe(const std::vector<Vec2>& profile);

    Solid& Box(const Vec3& size);
    Solid& RoundedBox(const Vec3& size, float radius) { return RoundedSlab(size, radius, radius); }
    // A tile: its corners are round seen from above, and its top and bottom edges by `bevel`.
    Solid& RoundedSlab(const Vec3& size, float corner, float bevel);

    // Follows a smooth curve through the points, with round ends.
    Solid& Tube(const std::vector<Vec3>& path, float radius) { return Tube(path, radius, radius); }
    Solid& Tube(const std::vector<Vec3>& path, float startRadius, float endRadius);
    // These two lie like the flat shapes. `thickness` is the tube's radius, and angles go from +x towards +y.
    Solid& Torus(float radius, float thickness);
    Solid& Arc(float radius, float thickness, float fromDegrees, float toDegrees);

    Solid& Quad(const Vec2& size);
    Solid& Disc(float radius) { return Ring(0, radius); }
    Solid& Ring(float innerRadius, float outerRadius);
    // The outline may be concave and run either way, but must not cross itself.
    Solid& Polygon(const std::vector<Vec2>& outline);
    Solid& Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
    // Faceted, with a point at the top.
    Solid& Star(float outerRadius, float innerRadius, float depth, int points = 5);

    // A finished mesh as one more solid. It keeps its colours unless it is given others.
    Solid& Add(const Mesh& mesh);

    MeshPtr Build() const;

private:
    // A sheet of rows of vertices. Seen from the front, columns run to the right and rows upwards.
    Solid& Sheet(int rows, int columns, const std::function<Vertex(int row, int column)>& vertex);
    Solid& Sweep(const std::vector<Vec3>& centres, float startRadius, float endRadius, int sides);
    int QuarterSteps() const { return detail < 8 ? 2 : detail / 4; }

    std::deque<Solid> solids_;
};

}  // namespace qv
