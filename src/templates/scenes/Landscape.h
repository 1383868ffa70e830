#pragma once

#include <functional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "templates/scenes/Place.h"

// What the places are laid out with.
namespace qv::Landscape {

inline constexpr float kEyeHeight = 14;
// The distant view is a flat picture at this depth, and the sun is part of it.
inline constexpr float kHorizon = 300;
inline constexpr Vec3 kSun{0, 22, kHorizon + 20};
inline constexpr float kSunRadius = 23;

// Props that pass on both sides of the track, each taking the next of the meshes. A mesh's -x side faces the track.
struct Avenue {
    std::vector<MeshPtr> meshes;
    int count;  // On each side.
    Between aside;
    Between height = 0;
    Between scale = 1;
};

void AddAvenue(Node& landscape, const Avenue& avenue);

// The sun and what else lies too far off to move, in its own colours.
void AddDistantView(Node& landscape, const MeshBuilder& view);
void DrawSun(MeshBuilder& view, const Palette& palette);
// A skyline across the whole view. Each layer stands before the last, and pales into the haze at its foot.
void DrawRidge(MeshBuilder& view, int layer, Color top, Color foot, const std::function<float(float x)>& height);
// A flat cloud with a level base.
void DrawCloud(MeshBuilder& view, Vec3 at, float width, Color top, Color base);

// A round cloud or bush, about 2 wide.
MeshPtr Puff(Color base, Color top);

// A layer of the 2D view repeats after this much, and is drawn from -half to +half of it.
inline constexpr float kFlatPeriod = 20;
// Slower layers lie further back.
void AddFlatLayer(Node& flat, const MeshBuilder& layer, float pace);
// Specks that drift down the 2D view.
void AddFlatDrift(Node& flat, ParticleSprite sprite, Color color, Between size);

}  // namespace qv::Landscape
