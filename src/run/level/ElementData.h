#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "run/level/CubeType.h"
#include "run/level/ElementUpdateType.h"

namespace qv {

// The values of `cameraType`.
inline constexpr int kView2D = 2;
inline constexpr int kView3D = 3;

// The values of `ElementData::id`: which template an element is made from.
namespace ElementId {
enum : int {
    Unknown = -1,
    JumpAccent = 1,
    Jump,
    Partner,
    Hold,
    PickableContinuous,
    Pickable,
    Portal,
    Finish,
    Floor,
    JumpMax,
    Follow,
    FollowMid,
    FollowEnd,
};
}  // namespace ElementId

// One element of a track, as the level stores it.
struct ElementData {
    int id = 0;
    // The beginnings "Start", "JumpMax" and "Finish" mean something to the map.
    std::string name;
    Vec3 pos{0};

    ElementUpdateType updateType = ElementUpdateType::None;
    // Move: how far ahead of the avatar the slide begins and ends, and the local offset that it sets out from.
    float begin = 0;
    float end = 0;
    Vec3 mstartPos{0};
    // MoveForwardWithBall: how far the element may be carried.
    float mfendPos = 0;
    // MoveCycle: the swing runs the other way.
    bool msLeft = false;

    // A hold: the local heights of the markers at its start and its end, (0, -length).
    Vec2 se{0};
    // The length of the jump that a pad, or the end of a hold, launches.
    float jumpDistance = 0;
    float jumpHeightMax = 0;
    std::string ext;
    bool isTail = false;
    // A line of pick-ups turns here.
    bool isBreak = false;
    int group = 0;
    Vec3 EditorInitPosition{0};
    // The view that the element belongs to; for a portal, the view that it leads into.
    int cameraType = 0;
    // Seconds into the song at which the avatar is here.
    float musicTime = 0;
    float holdMusicTime = 0;
    float blendTime = 1.5f;
    // Landing here toggles the scenery's theme.
    bool istheme = false;
    qv::CubeType CubeType = qv::CubeType::None;
    // A hold: the world depths of its points.
    std::vector<float> holdPointList;
};

}  // namespace qv
