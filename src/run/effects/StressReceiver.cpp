/*
 * Adds a noise-driven offset to the node each frame, scaled by trauma raised to an exponent. It
 * swaps its previous offset for the new one, so that other movement of the node is kept.
 */
#include "run/effects/StressReceiver.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/graphics/Noise.h"

namespace qv {
namespace {

constexpr float kShakeRate = 25;

// From -1 to 1 on each axis.
Vec3 Wobble(float firstRow) {
    const float time = static_cast<float>(Time::Now()) * kShakeRate;
    return Vec3(PerlinNoise(firstRow, time), PerlinNoise(firstRow + 1, time), PerlinNoise(firstRow + 2, time)) * 2.f -
           1.f;
}

}  // namespace

void StressReceiver::OnFrame() {
    // Once trauma is 0, one more frame runs to take the last offset away.
    if (_trauma == 0 && _lastPosition == Vec3(0) && _lastRotation == Vec3(0)) return;
    const float shake = std::pow(_trauma, TraumaExponent);
    const Vec3 position = MaximumTranslationShake * Wobble(0) * shake;
    const Vec3 rotation = MaximumAngularShake * Wobble(3) * shake;
    // Going from an offset of 0.2 to 0.5 moves the node by 0.3.
    node().SetLocalPosition(node().LocalPosition() + position - std::exchange(_lastPosition, position));
    node().SetLocalEuler(node().LocalEuler() + rotation - std::exchange(_lastRotation, rotation));
    InduceStress(-Time::Delta());
}

}  // namespace qv
