#pragma once

#include <functional>

#include "platform/scene/Routine.h"

// Timers on the game's clock. Each is a routine for the caller to start, and stops with the caller.
namespace qv::XTimer {

Routine Timing(float time, std::function<void()> tick);
Routine FrameNext(std::function<void()> tick);
// Ticks every frame with the elapsed seconds, from this frame on; the last tick may pass `time`. `end` comes a frame
// after it.
Routine InTimingPa(float time, std::function<void(float)> tick, std::function<void()> end);

}  // namespace qv::XTimer
