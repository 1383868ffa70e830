#pragma once

#include <cstdint>

// The game's clock, in seconds. It moves only when the engine steps, and everything else follows it.
namespace qv::Time {

// The length of this step, and the time since launch, at the game's time scale.
float Delta();
double Now();

// The same, whatever the time scale.
float UnscaledDelta();
double UnscaledNow();

float Scale();
void SetScale(float scale);

// Steps since launch.
std::uint64_t Step();

// The interval of the fixed-step callback.
inline constexpr float kFixedDelta = 0.02f;

// Of a frame that took longer than this, the rest is not made up.
inline constexpr double kLongestFrame = 0.25;

// The engine's, once a step.
void Advance(double seconds);
// The engine's too: stops all but the unscaled time, and leaves the scale as it is.
void SetFrozen(bool frozen);

}  // namespace qv::Time
