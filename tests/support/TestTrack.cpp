/*
 * Builds level data in code, one element after another. Add does the work for the other builders:
 * it looks up the kind, gives the last launching element its jump length, and works out the music
 * time from the element before. Elements must therefore be added in order of depth. The view and
 * the open launcher carry over from one call to the next.
 */
#include "support/TestTrack.h"

#include "platform/core/Content.h"
#include "shell/tables/AssetUtility.h"

namespace qv {
namespace {

struct Kind {
    const char* name;
    CubeType role;
    bool isLanding = false;
    bool launches = false;
};

// By `ElementId`.
constexpr Kind kKinds[] = {
    {"", CubeType::None},
    {"JumpAccent", CubeType::JumpAccent, true, true},
    {"Jump", CubeType::Jump, true, true},
    {"Partner", CubeType::Partner},
    {"Hold", CubeType::Hold, true, true},
    {"PickableContinuous", CubeType::PickableContinuous},
    {"Pickable", CubeType::Pickable},
    {"Portal", CubeType::Portal, true},
    {"Finish", CubeType::Finish, true},
    {"Floor", CubeType::Floor, true},
    {"JumpMax", CubeType::Jump, true, true},
    {"Follow", CubeType::Follow, true},
    {"FollowMid", CubeType::FollowMid},
    {"FollowEnd", CubeType::FollowEnd, true, true},
};

}  // namespace

TestTrack::TestTrack() {
    // The song's own data comes from an existing level of the content.
    const MapData guide = MapData::Parse(*Content::Read(AssetUtility::GetLevelMapPath("CoffinDanceMeme")));
    level_ = {.songTrack = guide.songTrack, .forwardSpeed = kSpeed, .forwardSpeedTwo = kSpeed2D, .delayTime = kDelay};
    // Added as a Jump so that it becomes the first launcher, then stripped of that role.
    ElementData& start = Add(ElementId::Jump, 0);
    start.name = "Start";
    start.CubeType = CubeType::None;
}

float TestTrack::TimeAt(float depth) const {
    if (level_.elements.empty()) return -kDelay;
    const ElementData& last = level_.elements.back();
    // Time grows with distance at the speed of the current view: the start is at -1 s, so a pad at
    // depth 10 is at 0 s.
    return last.musicTime + (depth - last.pos.z) / (view_ == kView2D ? kSpeed2D : kSpeed);
}

ElementData& TestTrack::Add(int kind, float depth, float x) {
    const auto& [name, role, isLanding, launches] = kKinds[kind];
    auto& elements = level_.elements;
    // A hold has a negative `se.y`, so its jump is measured from its far end: a hold at 20 of
    // length 10 with the next landing at 40 jumps 40 - 20 - 10 = 10.
    if (isLanding && launcher_ >= 0)
        elements[launcher_].jumpDistance = depth - elements[launcher_].pos.z + elements[launcher_].se.y;
    // Kept as an index, since push_back may move the elements. A landing that does not launch
    // clears it.
    if (isLanding) launcher_ = launches ? static_cast<int>(elements.size()) : -1;

    // Taken before a portal switches the view, because the way to the portal is still run at the
    // old speed.
    const float time = TimeAt(depth);
    if (role == CubeType::Portal) view_ = view_ == kView3D ? kView2D : kView3D;
    elements.push_back(
        {.id = kind, .name = name, .pos = {x, 0, depth}, .cameraType = view_, .musicTime = time, .CubeType = role});
    return elements.back();
}

TestTrack& TestTrack::Pads(float from, float to) {
    for (float depth = from; depth <= to; depth += 5) Add(ElementId::Jump, depth);
    return *this;
}

TestTrack& TestTrack::Hold(float depth, float length, float x) {
    ElementData& hold = Add(ElementId::Hold, depth, x);
    hold.se = {0, -length};
    // Both ends are left out: a length of 10 gives points at 2, 4, 6 and 8.
    for (float along = 2; along < length; along += 2) hold.holdPointList.push_back(depth + along);
    return *this;
}

TestTrack& TestTrack::Stretch2D(float depth) {
    Add(ElementId::JumpMax, depth);
    Add(ElementId::Portal, depth + 10);
    for (const float along : {22, 30, 40}) Add(ElementId::Pickable, depth + along);
    Add(ElementId::Portal, depth + 50);
    Add(ElementId::JumpMax, depth + 60);
    return *this;
}

TestTrack& TestTrack::Finish(float depth) {
    Add(ElementId::Finish, depth);
    return *this;
}

}  // namespace qv
