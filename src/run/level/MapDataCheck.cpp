/*
 * Refuses level data that cannot be played by throwing a LevelError at the first fault. Check
 * tests the level's own numbers, then each element by itself, then that a start and a finish
 * exist, and last the neighbours of each portal. The portal search compares depths, so it relies
 * on the element checks having already refused NaN and huge positions.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "run/level/MapData.h"

namespace qv {
namespace {

// Further out, a float is too coarse for a frame's travel.
constexpr float kLargestNumber = 100000;
constexpr float kShortestJump = 0.01f;
constexpr float kSlowest = 1;
constexpr float kFastest = 200;
constexpr float kLongestDelay = 60;

void RequireWithin(std::string_view name, float number, float least, float most) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(number >= least && number <= most))
        throw LevelError(fmt::format("{} must be from {} to {}", name, least, most));
}

void Require(bool holds, std::span<const ElementData> elements, const ElementData& element, std::string_view fault) {
    if (holds) return;
    LevelError error(fmt::format(R"(element "{}" at depth {}: {})", element.name, element.pos.z, fault));
    // The index comes from the element's address, so the element must be a reference into this
    // same span; a copy would give a meaningless number.
    error.element = &element - elements.data();
    throw error;
}

bool IsWithinReach(const ElementData& e) {
    // NaN and infinity fail this comparison as well, so what passes is finite.
    const auto fits = [](float number) { return std::abs(number) <= kLargestNumber; };
    const float numbers[] = {e.pos.x,       e.pos.y,         e.pos.z,     e.begin,        e.end,  e.mstartPos.x,
                             e.mstartPos.y, e.mstartPos.z,   e.mfendPos,  e.se.x,         e.se.y, e.jumpDistance,
                             e.musicTime,   e.holdMusicTime, e.blendTime, e.jumpHeightMax};
    return std::ranges::all_of(numbers, fits) && std::ranges::all_of(e.holdPointList, fits);
}

bool IsPad(int id) { return id == ElementId::Jump || id == ElementId::JumpAccent || id == ElementId::JumpMax; }

// These ids need a jump length. Of the follow tiles only the end one launches.
bool Launches(int id) { return IsPad(id) || id == ElementId::Hold || id == ElementId::FollowEnd; }

// The map trusts the role to say which component an element has.
bool RoleFitsTemplate(const ElementData& element) {
    const int id = element.id;
    switch (element.CubeType) {
        case CubeType::None:
        case CubeType::Jump:
        case CubeType::JumpAccent: return IsPad(id);
        case CubeType::Partner: return id == ElementId::Partner;
        case CubeType::Pickable:
        case CubeType::PickableContinuous: return id == ElementId::Pickable || id == ElementId::PickableContinuous;
        case CubeType::Hold: return id == ElementId::Hold;
        case CubeType::Portal: return id == ElementId::Portal;
        case CubeType::Finish: return id == ElementId::Finish;
        case CubeType::Floor: return id == ElementId::Floor;
        // It has no component for the map to look for, so any template will do.
        case CubeType::StartPortal: return true;
        case CubeType::Follow: return id == ElementId::Follow;
        case CubeType::FollowMid: return id == ElementId::FollowMid;
        case CubeType::FollowEnd: return id == ElementId::FollowEnd;
    }
    // Reached when the data holds a number that is no CubeType, as the switch has no default.
    return false;
}

void CheckElement(std::span<const ElementData> elements, const ElementData& element) {
    const auto require = [&](bool holds, std::string_view fault) { Require(holds, elements, element, fault); };
    // The ids run without a gap from 1 to 13, so two comparisons cover them all.
    require(element.id >= ElementId::JumpAccent && element.id <= ElementId::FollowEnd,
            fmt::format("there is no template {}", element.id));
    require(RoleFitsTemplate(element), "its CubeType does not fit its template");
    require(IsWithinReach(element), "a number is out of range");
    require(!Launches(element.id) || element.jumpDistance >= kShortestJump, "its jump has no length");
    // Both are distances ahead of the avatar, so 20 and 8 pass, while 8 and 8 are refused.
    require(element.updateType != ElementUpdateType::Move || element.begin > element.end,
            "its slide must begin further off than it ends");
    require(!element.name.starts_with("Start") || IsPad(element.id), "the start must be a pad");
    // The name demands the role but not the reverse: a finish may have another name, and the depth
    // rule below still holds for it.
    require(element.name != "Finish" || element.CubeType == CubeType::Finish, "it is not a finish");
    require(element.CubeType != CubeType::Finish || element.pos.z >= 1, "the track has no length");
}

void CheckEnds(const std::vector<ElementData>& elements) {
    // The start is matched by its beginning and the finish by its whole name: "Start2" will do
    // here, "Finish2" will not.
    if (std::ranges::none_of(elements, [](const ElementData& e) { return e.name.starts_with("Start"); })) {
        throw LevelError(R"(there is no element "Start")");
    }
    if (std::ranges::count(elements, "Finish", &ElementData::name) == 0) {
        throw LevelError(R"(there is no element "Finish")");
    }
}

// A portal takes its timing from the long pad, pick-up or floor on either side of it.
void CheckPortals(const std::vector<ElementData>& elements) {
    const auto canFlank = [](const ElementData& e) {
        return e.name.starts_with("JumpMax") || e.CubeType == CubeType::Pickable || e.CubeType == CubeType::Floor;
    };
    for (const ElementData& portal : elements) {
        if (portal.CubeType != CubeType::Portal) continue;
        // Looks behind the portal for side -1 and ahead of it for side 1. Other portals take part
        // in the search although they cannot flank, so one that stands nearer blocks what lies
        // beyond: with portals at 50 and 60 and a floor at 70, the portal at 50 has no flank
        // ahead.
        const auto flanked = [&](float side) {
            const auto distance = [&](const ElementData& e) {
                const float away = side * (e.pos.z - portal.pos.z);
                return away > 0 && (canFlank(e) || e.CubeType == CubeType::Portal) ? away : INFINITY;
            };
            // If nothing counts on this side, all distances are infinite and the first element
            // comes back, hence the isfinite test. The portal itself is at distance 0 and so never
            // counts.
            const ElementData& nearest = *std::ranges::min_element(elements, {}, distance);
            return std::isfinite(distance(nearest)) && canFlank(nearest);
        };
        Require(flanked(-1) && flanked(1), elements, portal,
                "a portal needs a long pad, a pick-up or a floor on either side");
    }
}

}  // namespace

void MapData::Check() const {
    RequireWithin("forwardSpeed", forwardSpeed, kSlowest, kFastest);
    RequireWithin("forwardSpeedTwo", forwardSpeedTwo, kSlowest, kFastest);
    RequireWithin("delayTime", delayTime, -kLongestDelay, kLongestDelay);
    for (const ElementData& element : elements) CheckElement(elements, element);
    CheckEnds(elements);
    CheckPortals(elements);
}

}  // namespace qv
