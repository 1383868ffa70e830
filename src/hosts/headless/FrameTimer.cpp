/*
 * Measures a piece of work by reading three clocks around it: real time, the calling thread's
 * processor time and the whole process's.
 */
#include "hosts/headless/FrameTimer.h"

#include <ctime>

#include "hosts/common/Stopwatch.h"

namespace qv {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Cost Cost::Of(const std::function<void()>& work) {
    const double cpu = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double mainCpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const Stopwatch stopwatch;
    work();
    // Braces evaluate from left to right, so the real time is read before the other clock calls
    // can add to it.
    return {stopwatch.Milliseconds(), Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainCpu,
            Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

}  // namespace qv
