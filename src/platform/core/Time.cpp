#include "platform/core/Time.h"

namespace qv::Time {
namespace {

double now = 0;
double unscaledNow = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
std::uint64_t step = 0;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
float UnscaledDelta() { return unscaledDelta; }
double UnscaledNow() { return unscaledNow; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = scale; }
std::uint64_t Step() { return step; }

void Advance(double seconds) {
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * timeScale;
    unscaledNow += seconds;
    now += seconds * timeScale;
    ++step;
}

}  // namespace qv::Time
