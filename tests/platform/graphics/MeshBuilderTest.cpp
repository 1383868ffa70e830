/*
 * Builds solids with MeshBuilder and judges them by numbers instead of pictures. Volume and
 * NormalsFaceOutwards walk the triangles of a finished mesh, and the table pairs each solid with
 * the volume that geometry gives for it. Together they reveal gaps, reversed triangles and normals
 * that point inwards.
 */
#include <gtest/gtest.h>

#include "platform/graphics/mesh/MeshBuilder.h"

namespace qv {
namespace {

// Comes out right only if the surface is closed and every triangle faces outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Moves the solid away from the origin. That leaves the volume of a closed surface
        // unchanged, but a gap or a reversed triangle now distorts the sum.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
        // The signed volume of the tetrahedron between the origin and the triangle; parts outside
        // the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFaceOutwards(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Written as a negation so that a triangle without area, or a result that is not a number,
        // also counts as a failure.
        if (!(glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal) > 0)) return false;
    }
    return true;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    // The point (1, 0) lies on a straight edge on purpose. The area is 2 + 2 = 4, so a depth of 2
    // gives the volume 8.
    const std::vector<Vec2> letterL{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const float ball = 4 * kPi / 3;
    // Some of the volumes worked out: the capsule is 4 high including its round ends, which leaves
    // a cylinder of 2 between two half balls. The half arc has half the volume of the torus, and
    // its two round ends make a ball of radius 0.5, an eighth of the unit ball. Mirroring and
    // negative scale reverse the winding of triangles, which has to be put right for the volume to
    // stay positive.
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } cases[] = {
        {"sphere", [](auto& b) { b.Sphere(1); }, ball},
        {"scaled ellipsoid",
         [](auto& b) {
             // The radii become 1, 1 and 3, whose product gives three unit balls.
             b.Ellipsoid({1, 2, 3}).Scaled(1, 0.5f, 1);
         },
         3 * ball},
        {"capsule", [](auto& b) { b.Capsule(1, 4); }, ball + 2 * kPi},
        {"cylinder", [](auto& b) { b.Cylinder(1, 2); }, 2 * kPi},
        {"bevelled cylinder", [](auto& b) { b.Cylinder(1, 2, 0.1f); }, 2 * kPi},
        {"cone", [](auto& b) { b.Cone(1, 3); }, kPi},
        {"box",
         [](auto& b) {
             b.Box({1, 2, 3});
         },
         6},
        {"slab",
         [](auto& b) {
             b.RoundedSlab({4, 1, 2}, 0.3f, 0.05f);
         },
         8},
        {"box rounded to a ball", [](auto& b) { b.RoundedBox(Vec3(2), 5); }, ball},
        {"torus", [](auto& b) { b.Torus(2, 0.5f); }, kPi * kPi},
        {"arc", [](auto& b) { b.Arc(2, 0.5f, 0, 180); }, kPi * kPi / 2 + ball / 8},
        {"tube",
         [](auto& b) {
             // The middle point lies on a straight line. The path is 2 long, and a half ball
             // closes each end.
             b.Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1);
         },
         ball + 2 * kPi},
        {"concave outline", [&](auto& b) { b.Extrude(letterL, 2); }, 8},
        {"bevelled outline", [&](auto& b) { b.Extrude(letterL, 2, 0.1f); }, 8},
        {"star", [](auto& b) { b.Star(2, 1, 3); }, 10 * std::sin(kPi / 5)},
        {"mirrored pair", [](auto& b) { b.Cone(1, 3).At(2, 0, 0).Turned(10, 20, 30).Mirrored(); }, 2 * kPi},
        {"negative scale", [](auto& b) { b.Cone(1, 3).Scaled(1, -1, 1); }, kPi},
    };
    for (const auto& solid : cases) {
        MeshBuilder builder(32);
        solid.add(builder);
        const MeshPtr mesh = builder.Build();
        // The comparison is relative; 9 percent leaves room for what flat facets and small bevels
        // take away.
        EXPECT_NEAR(Volume(*mesh) / solid.volume, 1, 0.09f) << solid.name;
        EXPECT_TRUE(NormalsFaceOutwards(*mesh)) << solid.name;
    }
}

TEST(MeshBuilder, ASolidIsScaledThenTurnedThenMovedAndPaintedWhereItEndsUp) {
    MeshBuilder builder;
    // The order of the calls does not matter. Scaling gives 4 by 2 by 1, the quarter turn makes
    // that 2 by 4 by 1, and only then is the box moved to x = 10, so half its size is (1, 2, 0.5).
    builder.Box(Vec3(1)).At(10, 0, 0).Turned(0, 0, 90).Scaled(4, 2, 1).Painted(
        [](Vec3 place) { return place.x > 10 ? Color::White() : Color::Black(); });
    const MeshPtr mesh = builder.Build();

    EXPECT_LT(glm::distance(mesh->bounds().center, Vec3(10, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(mesh->bounds().extent, Vec3(1, 2, 0.5f)), 1e-4f);
    // The paint function sees final positions: corners at x = 11 are white and those at x = 9
    // black.
    for (const Vertex& vertex : mesh->vertices) EXPECT_EQ(vertex.color[0], vertex.position.x > 10 ? 255 : 0);
}

}  // namespace
}  // namespace qv
