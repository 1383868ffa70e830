/*
 * Draws small flat signs out of discs, quads and polygons. Each sign is built on its first call
 * and kept in a static, so later calls return the same mesh and callers may hold on to the
 * reference.
 */
#include "templates/track/Emblems.h"

namespace qv::Emblems {
namespace {

// Takes a plain function pointer, so the drawing lambdas cannot capture anything.
MeshPtr Draw(void (*draw)(MeshBuilder&)) {
    MeshBuilder emblem(12);
    draw(emblem);
    return emblem.Build();
}

}  // namespace

// The mirrored discs make pairs: one big pad, two lobes beside it and four toes.
const Mesh& Paw() {
    static const MeshPtr mesh = Draw([](MeshBuilder& paw) {
        paw.Disc(0.2f).At(0, -0.11f, 0);
        paw.Disc(0.17f).At(0.13f, -0.24f, 0).Mirrored();
        paw.Disc(0.115f).At(0.15f, 0.27f, 0).Scaled(1, 1.3f, 1).Turned(0, 0, -10).Mirrored();
        paw.Disc(0.105f).At(0.38f, 0.05f, 0).Scaled(1, 1.3f, 1).Turned(0, 0, -28).Mirrored();
    });
    return *mesh;
}

// The polygon's side corners lie on the rims of the lobes, and its lower sides leave them at a
// tangent, so the outline has no notch. Moving a lobe means moving these corners too.
const Mesh& Heart() {
    static const MeshPtr mesh = Draw([](MeshBuilder& heart) {
        heart.Disc(0.27f).At(0.23f, 0.17f, 0).Mirrored();
        heart.Polygon({{-0.43f, -0.01f}, {0, 0.2f}, {0.43f, -0.01f}, {0, -0.46f}});
    });
    return *mesh;
}

const Mesh& Note() {
    static const MeshPtr mesh = Draw([](MeshBuilder& note) {
        for (const Vec2& head : {Vec2(-0.28f, -0.33f), Vec2(0.24f, -0.23f)}) {
            note.Disc(0.15f).At({head, 0}).Scaled(1.25f, 1, 1).Turned(0, 0, 20);
            // The stem stands near the right rim of its head. The beam below runs from -0.19 to
            // 0.42, the outer edges of the two stems, and covers their tops.
            note.Quad({0.09f, 0.66f}).At(head.x + 0.135f, head.y + 0.35f, 0);
        }
        note.Polygon({{-0.19f, 0.22f}, {-0.19f, 0.4f}, {0.42f, 0.52f}, {0.42f, 0.34f}});
    });
    return *mesh;
}

const Mesh& Chevron() {
    static const MeshPtr mesh = Draw([](MeshBuilder& arrow) {
        arrow.Polygon({{0, 0.35f}, {0.5f, -0.05f}, {0.5f, -0.35f}, {0, 0.05f}, {-0.5f, -0.35f}, {-0.5f, -0.05f}});
    });
    return *mesh;
}

const Mesh& Star() {
    static const MeshPtr mesh = Draw([](MeshBuilder& star) {
        std::vector<Vec2> outline;
        for (int i = 0; i < 10; ++i) {
            // Points lie 36 degrees apart, clockwise from the top, with even ones as tips and odd
            // ones as notches.
            outline.push_back(Vec2(std::sin(kPi * i / 5), std::cos(kPi * i / 5)) * (i % 2 == 0 ? 0.52f : 0.25f));
        }
        star.Polygon(outline);
    });
    return *mesh;
}

}  // namespace qv::Emblems
