#pragma once

namespace qv {

// An element's role on the track. The numbers are stored in level data.
enum class CubeType {
    None,  // Not judged: the start, and the pads inside other elements.
    Jump,
    JumpAccent,
    Partner,
    Pickable,
    PickableContinuous,
    Hold,
    Portal,
    Finish,
    Floor,
    StartPortal,  // Has no behaviour.
    Follow,
    FollowMid,
    FollowEnd,
};

}  // namespace qv
