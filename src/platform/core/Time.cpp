/*
 * Holds a scaled and an unscaled clock that move only in Advance: the deltas are replaced at each
 * step, while the times add up in doubles, which keep short steps exact enough after a long run.
 */
#include "platform/core/Time.h"

namespace qv::Time {
namespace {

double now = 0;
double unscaledNow = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
bool frozen = false;
std::uint64_t step = 0;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
float UnscaledDelta() { return unscaledDelta; }
double UnscaledNow() { return unscaledNow; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = scale; }
void SetFrozen(bool value) { frozen = value; }
std::uint64_t Step() { return step; }

void Advance(double seconds) {
    // At scale 0.5 a step of 0.02 seconds adds 0.01 to `now` and 0.02 to `unscaledNow`; frozen, it
    // adds nothing to `now`.
    const float scale = frozen ? 0 : timeScale;
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * scale;
    unscaledNow += seconds;
    now += seconds * scale;
    ++step;
}

}  // namespace qv::Time
