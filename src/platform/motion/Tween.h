#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/motion/Easing.h"

namespace qv {

class Node;
struct RunningTween;

// A handle to a change over time. The change goes on without the handle and while its owner is inactive, and dies with
// the owner. It is linear unless eased. Every operation is safe on an empty or finished handle, and inside any
// callback.
//
//     Tween::Value(this, 0, score, 1.5f, [this](float v) { ShowScore(v); }).Eased(Ease::OutQuad).OnComplete(...);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // A duration of 0 or less completes at the next update.
    static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
    static Tween Tint(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> apply);
    // Changes nothing, and calls back when the time is up.
    static Tween After(Owner owner, float seconds, std::function<void()> onComplete);

    // These belong to the node, and set out from where it is now. Positions are local unless the name says otherwise.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveInWorld(Node& node, Vec3 to, float seconds);
    static Tween MoveAlong(Node& node, Path path, float seconds);
    static Tween Rotate(Node& node, Vec3 toDegrees, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween Fade(Node& node, float toOpacity, float seconds);

    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    Tween Unscaled() const;
    // Plays so many times in all. A yo-yo goes backwards every other time.
    Tween Looped(int times = kForever) const;
    Tween YoYo(int times = kForever) const;
    // Stands still whenever the condition is false.
    Tween While(std::function<bool()> condition) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    // Stops it where it is, without its completion.
    void Kill() const;
    static void KillAll(Owner owner);
    bool IsAlive() const;

    // The engine's, once a step.
    static void UpdateAll();

private:
    Ref<RunningTween> running_;
};

}  // namespace qv
