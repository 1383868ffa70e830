#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/motion/Easing.h"
#include "platform/scene/Node.h"

namespace qv {

// A value at so many seconds into a state, and how it is reached from the key before.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

// One named clip of an Animator, written as a chain:
//
//     animator.AddState("Tile", 0.3f).Position(pad, {{0, {0, 0, 0}}, {0.1f, {0, -0.2f, 0}}, {0.3f, {0, 0,
//     0}}}).Then("Idel");
//
// What the node tracks of a state change goes back to how it first was when another state takes over.
class AnimatorState {
public:
    AnimatorState(std::string name, float seconds) : name_(std::move(name)), duration_(seconds) {}

    AnimatorState& Position(Node& node, Keyframes<Vec3> keys);
    // Like Position, but counted from where the node rests.
    AnimatorState& Offset(Node& node, Keyframes<Vec3> keys);
    AnimatorState& Euler(Node& node, Keyframes<Vec3> keys);
    // A turn in the plane of the screen, anticlockwise.
    AnimatorState& Roll(Node& node, Keyframes<float> keys);
    AnimatorState& Scale(Node& node, Keyframes<float> keys);
    AnimatorState& Squash(Node& node, Keyframes<Vec3> scaleKeys);
    AnimatorState& Opacity(Node& node, Keyframes<float> keys);
    // The node is active from one time up to the other, and inactive outside them.
    AnimatorState& Shown(Node& node, float from = 0, float until = 1e9f);
    AnimatorState& Hidden(Node& node) { return Shown(node, 0, 0); }

    // For anything else. What the functions capture must live as long as the animator.
    AnimatorState& Float(std::function<void(float)> set, Keyframes<float> keys);
    AnimatorState& Tint(std::function<void(Color)> set, Keyframes<Color> keys);
    AnimatorState& Drive(std::function<void(float seconds)> pose);
    // Called whenever the state plays past the time.
    AnimatorState& At(float time, std::function<void()> event);

    // A state that does neither holds its last pose.
    AnimatorState& Looping();
    AnimatorState& Then(std::string nextState);

private:
    friend class Animator;

    enum class Channel { Position, Offset, Euler, Scale, Opacity, Shown };

    struct NodeTrack {
        Ref<Node> node;
        Channel channel;
        Keyframes<Vec3> keys;  // Opacity uses x; Shown has a key for each end of its stretch.
        Vec3 rest;

        Vec3 Read() const;
        void Write(Vec3 value) const;
        Vec3 ValueAt(float time) const;
    };

    struct TimedEvent {
        float time;
        std::function<void()> call;
    };

    AnimatorState& AddTrack(Node& node, Channel channel, Keyframes<Vec3> keys);
    void RememberRest();
    void RestoreRest() const;
    void Pose(float time) const;

    std::string name_;
    float duration_;
    bool looping_ = false;
    std::string next_;
    std::vector<NodeTrack> tracks_;
    std::size_t tracksWithRest_ = 0;
    std::vector<std::function<void(float)>> drivers_;
    std::vector<TimedEvent> events_;
};

}  // namespace qv
