#pragma once

#include "platform/core/Math.h"

// The sizes that the element templates are built to and that the levels are laid out for.
namespace qv::TrackMetrics {

// An element's box collider, around the element's position, and the half width of its Perfect window.
struct Shape {
    Vec3 size;
    Vec3 center;
    float perfectRange = 0;

    // How far before the element's position the avatar, sliding in, first touches it.
    constexpr float Reach() const;
};

// The avatar's sphere is centred on its position. It stands 0.25 above a pad, so it dips into the pad a little: a
// landing is felt when it comes down on the pad's centre, and a pad also catches an avatar that slides in.
inline constexpr float kAvatarRadius = 0.3f;
inline constexpr float kStandHeight = 0.25f;
inline constexpr float kMaxX = 2.25f;
// Elements appear this far ahead of the rig.
inline constexpr float kPopInDistance = 25;

constexpr float Shape::Reach() const { return size.z / 2 - center.z + kAvatarRadius; }

// A box whose top face is at the element's height.
constexpr Shape Slab(float width, float depth, float perfectRange) {
    return {{width, 1, depth}, {0, -0.5f, 0}, perfectRange};
}

// A box that the avatar passes through, at any height of a jump and wherever it has steered.
constexpr Shape Gate(float centerZ) { return {{12, 12, 0.2f}, {0, 2, centerZ}}; }

// Plain and accented pads, and the start.
inline constexpr Shape kPad = Slab(1.7f, 1.4f, 0.45f);
// Stands on either side of a 2D stretch, and cannot be missed.
inline constexpr Shape kJumpMax = Slab(5.2f, 1.4f, 1.2f);

// The bar sets its own depth from its length. Its end pad is as wide as the bar carries.
inline constexpr Shape kHold = Slab(1.7f, 1, 0.45f);
inline constexpr Shape kHoldEnd = Slab(3, 0.4f, 0);
inline constexpr Shape kHoldPoint = {{3, 1, 0.1f}, {0, 0.25f, 0.2f}};

// A floor tile carries the avatar for its depth and a little more past its position, and so on to the next.
inline constexpr Shape kFloor = Slab(2.6f, 2, 0.6f);
inline constexpr float kFloorCarry = kFloor.size.z + 0.3f;

// A follow tile is wide (`Sp`): from it the avatar glides over nothing, through the beads, to the end pad.
inline constexpr Shape kFollow = Slab(2, 1.4f, 0.55f);
inline constexpr Shape kFollowMid = {{1.3f, 1, 0.2f}, {0, 0.25f, 0.2f}};
inline constexpr Shape kFollowEnd = Slab(3, 1.4f, 0.6f);

// These may also hang in the arc of a jump. Either way they stand where a pad under the avatar would.
inline constexpr Shape kPickable = {{1.2f, 1.4f, 0.2f}, {0, 0.3f, 0.2f}};
inline constexpr Shape kPartner = {{2, 1.6f, 0.6f}, {0, 0.3f, 0}};

// Set back so that the speed changes just as the avatar reaches the portal's own depth.
inline constexpr Shape kPortal = Gate(kAvatarRadius + 0.1f);
inline constexpr Shape kPortalTrigger = kPortal;
// The local depths of trigger entries 1 and 2.
inline constexpr float kPortalEntry1 = -1;
inline constexpr float kPortalEntry2 = 1;
// At entry 2 of a portal into 3D; its jump reaches the next element.
inline constexpr Shape kPortalPad = Gate(kAvatarRadius + 0.1f);

// The finish and its pad are touched together. That pad's jump is long and low, as the rig runs on for some seconds
// and the avatar must not come down meanwhile.
inline constexpr Shape kFinish = Slab(8, 2, 0);
inline constexpr Shape kFinishPad = kFinish;
inline constexpr float kFinishJumpDistance = 100;
inline constexpr float kFinishJumpHeight = 0.3f;

// The share of a pad's height that the cats jump. Any higher, and they would loom over the next landing and hide it.
inline constexpr float kJumpScale = 0.62f;

// How high a jump of this length rises.
constexpr float JumpHeight(float distance) { return kJumpScale * std::min(2.f, 0.3f * distance); }

}  // namespace qv::TrackMetrics
