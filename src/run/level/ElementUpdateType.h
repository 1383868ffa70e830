#pragma once

namespace qv {

// How an element moves. The numbers are stored in level data.
enum class ElementUpdateType {
    None,
    Move,                 // Slides into place as the avatar approaches.
    MoveForwardWithBall,  // Is carried along once the avatar has landed on it.
    MoveCycle,            // Swings from side to side.
    Scale,                // Stands still.
    Special,              // Stands still.
};

}  // namespace qv
