/*
 * Builds the timers from coroutine waits.
 */
#include "ui/widgets/XTimer.h"

#include "platform/core/Time.h"

namespace qv::XTimer {

Routine Timing(float time, std::function<void()> tick) {
    co_await Seconds(time);
    tick();
}

Routine FrameNext(std::function<void()> tick) { return Timing(0, std::move(tick)); }

Routine InTimingPa(float time, std::function<void(float)> tick, std::function<void()> end) {
    // With a `time` of 0.2 and frames of 0.15, it ticks at 0.15 and 0.3. A `time` of 0 goes
    // straight to `end`.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        tick(elapsed);
        co_await NextFrame();
    }
    end();
}

}  // namespace qv::XTimer
