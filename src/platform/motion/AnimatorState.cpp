/*
 * Holds what a state does to its nodes and how it is undone. The chained calls gather node tracks,
 * free-form drivers and timed events; Pose applies the first two for a given time, while the
 * Animator raises the events. Node tracks share one Vec3 format whatever they change, which lets a
 * single pair of Read and Write serve them all. RememberRest has to come before Pose, since
 * offsets are added to the rest and RestoreRest writes it back.
 */
#include "platform/motion/AnimatorState.h"

namespace qv {
namespace {

// Needs at least one key, in order of time. The later key's ease shapes the stretch: with linear
// keys of 10 at 1 s and 20 at 3 s, 2 s gives 15. Two keys at the same time make a jump, and their
// empty stretch is never divided by.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time >= keys[i].time) continue;
        const float share = Evaluate(keys[i].ease, InverseLerp(keys[i - 1].time, keys[i].time, time));
        return Lerp(keys[i - 1].value, keys[i].value, share);
    }
    return keys.back().value;
}

// Spreads one number over the chosen axes: 30 along (0, 0, 1) becomes (0, 0, 30).
Keyframes<Vec3> Along(Vec3 axes, const Keyframes<float>& keys) {
    Keyframes<Vec3> vectors;
    for (const auto& key : keys) vectors.push_back({key.time, axes * key.value, key.ease});
    return vectors;
}

}  // namespace

Vec3 AnimatorState::NodeTrack::Read() const {
    switch (channel) {
        case Channel::Position:
        case Channel::Offset: return node->LocalPosition();
        case Channel::Euler: return node->LocalEuler();
        case Channel::Scale: return node->LocalScale();
        case Channel::Opacity: return Vec3(node->Opacity());
        case Channel::Shown: return Vec3(node->IsActive());
    }
    return {};
}

// A track whose node is gone does nothing, so the rest of the state plays on.
void AnimatorState::NodeTrack::Write(Vec3 value) const {
    if (!node) return;
    switch (channel) {
        case Channel::Position:
        case Channel::Offset: node->SetLocalPosition(value); break;
        case Channel::Euler: node->SetLocalEuler(value); break;
        case Channel::Scale: node->SetLocalScale(value); break;
        case Channel::Opacity: node->SetOpacity(value.x); break;
        case Channel::Shown: node->SetActive(value.x != 0); break;
    }
}

Vec3 AnimatorState::NodeTrack::ValueAt(float time) const {
    // Only the key times matter here. The end is exclusive, so equal times, as Hidden uses, are
    // never active.
    if (channel == Channel::Shown) return Vec3(time >= keys.front().time && time < keys.back().time);
    return channel == Channel::Offset ? rest + Sample(keys, time) : Sample(keys, time);
}

AnimatorState& AnimatorState::AddTrack(Node& node, Channel channel, Keyframes<Vec3> keys) {
    // Tracks without keys are dropped, because ValueAt reads the first and last key unchecked.
    if (!keys.empty()) tracks_.push_back({node, channel, std::move(keys), {}});
    return *this;
}

AnimatorState& AnimatorState::Position(Node& node, Keyframes<Vec3> keys) {
    return AddTrack(node, Channel::Position, std::move(keys));
}

AnimatorState& AnimatorState::Offset(Node& node, Keyframes<Vec3> keys) {
    return AddTrack(node, Channel::Offset, std::move(keys));
}

AnimatorState& AnimatorState::Euler(Node& node, Keyframes<Vec3> keys) {
    return AddTrack(node, Channel::Euler, std::move(keys));
}

AnimatorState& AnimatorState::Roll(Node& node, Keyframes<float> keys) { return Euler(node, Along({0, 0, 1}, keys)); }

AnimatorState& AnimatorState::Scale(Node& node, Keyframes<float> keys) { return Squash(node, Along(Vec3(1), keys)); }

AnimatorState& AnimatorState::Squash(Node& node, Keyframes<Vec3> scaleKeys) {
    return AddTrack(node, Channel::Scale, std::move(scaleKeys));
}

AnimatorState& AnimatorState::Opacity(Node& node, Keyframes<float> keys) {
    return AddTrack(node, Channel::Opacity, Along(Vec3(1), keys));
}

AnimatorState& AnimatorState::Shown(Node& node, float from, float until) {
    return AddTrack(node, Channel::Shown, {{from, {}}, {until, {}}});
}

// This becomes a driver, not a track, so nothing puts the value back when another state takes
// over.
AnimatorState& AnimatorState::Float(std::function<void(float)> set, Keyframes<float> keys) {
    return Drive([set = std::move(set), keys = std::move(keys)](float time) { set(Sample(keys, time)); });
}

AnimatorState& AnimatorState::Tint(std::function<void(Color)> set, Keyframes<Color> keys) {
    return Drive([set = std::move(set), keys = std::move(keys)](float time) { set(Sample(keys, time)); });
}

AnimatorState& AnimatorState::Drive(std::function<void(float)> pose) {
    drivers_.push_back(std::move(pose));
    return *this;
}

AnimatorState& AnimatorState::At(float time, std::function<void()> event) {
    events_.push_back({time, std::move(event)});
    return *this;
}

AnimatorState& AnimatorState::Looping() {
    looping_ = true;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string nextState) {
    // Kept as a name and looked up when this state ends, so the next state may be added later.
    next_ = std::move(nextState);
    return *this;
}

// Each track's rest is read once. After two tracks are done, adding a third reads only that one,
// and replaying the state cannot mistake a pose for the rest.
void AnimatorState::RememberRest() {
    for (; tracksWithRest_ < tracks_.size(); ++tracksWithRest_) {
        NodeTrack& track = tracks_[tracksWithRest_];
        if (track.node) track.rest = track.Read();
    }
}

void AnimatorState::RestoreRest() const {
    for (std::size_t i = 0; i < tracksWithRest_; ++i) tracks_[i].Write(tracks_[i].rest);
}

void AnimatorState::Pose(float time) const {
    // Drivers run after the tracks, so they see the nodes already posed and can override them.
    for (const NodeTrack& track : tracks_) track.Write(track.ValueAt(time));
    for (const auto& drive : drivers_) drive(time);
}

}  // namespace qv
