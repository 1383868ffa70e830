#pragma once

#include <array>

#include "platform/graphics/Material.h"
#include "platform/graphics/mesh/Mesh.h"
#include "templates/scenes/Place.h"
#include "templates/track/ElementLooks.h"

namespace qv {

// The meshes and materials that all the elements of a level scene share. They are made once, with the scene.
struct TrackLook {
    static constexpr float kPadThickness = 0.36f;

    struct Pad {
        MeshPtr mesh;
        MeshPtr flash;  // Its top face, in white.
        Color color;
    };

    struct Theme {
        Palette palette;
        std::array<Pad, static_cast<int>(PadKind::Count)> pads;
        MaterialPtr holdBar, heldBar;
        MeshPtr gem, bead;

        const Pad& Of(PadKind kind) const { return pads[static_cast<int>(kind)]; }
    };

    explicit TrackLook(const Place& place);

    std::array<Theme, kThemeCount> themes;
    MaterialPtr solid, light, halo;
    MeshPtr coin, stand;
    MeshPtr bar;   // One unit long, from z = 0.
    MeshPtr hoop;  // Lies flat.
};

}  // namespace qv
