/*
 * Keeps one list of running tweens and steps them all from UpdateAll. The factories reduce every
 * kind of change to a function of a share from 0 to 1, which Update derives from the elapsed time
 * and passes through the easing and the curve. Handles only set fields on the running tween;
 * ending one merely marks it, and UpdateAll frees it after the callbacks have run. That is why
 * callbacks may start, change or kill tweens, their own included.
 */
#include "platform/motion/Tween.h"

#include <memory>

#include "platform/core/Immortal.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {

struct RunningTween : Object {
    Owner owner;
    std::function<void(float)> apply;  // Takes the eased share of the way.
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<bool()> condition;
    Ease ease = Ease::Linear;
    Curve curve;
    float duration = 0;
    double elapsed = 0;  // Negative during the delay.
    std::uint64_t firstStep = 0;
    int times = 1;
    bool yoYo = false;
    bool unscaled = false;
    bool paused = false;
    bool over = false;

    // A tween also ends when its owner goes, which Update checks before it calls anything that may
    // use the owner.
    bool IsOver() const { return over || !owner; }

    float ShareOfWay(bool finished) const {
        // The end is a case of its own because fmod would wrap a full round back to 0. A yo-yo
        // with an even count ends where it began.
        if (finished) return yoYo && times % 2 == 0 ? 0 : 1;
        const double rounds = elapsed / duration;
        if (!yoYo) return static_cast<float>(std::fmod(rounds, 1));
        // At 1.25 rounds a yo-yo is on its way back, at 0.75; a plain loop would be at 0.25.
        return static_cast<float>(1 - std::abs(1 - std::fmod(rounds, 2)));
    }

    void Update() {
        if (IsOver() || paused || (condition && !condition())) return;
        // The step in which it was made had passed before it began.
        if (Time::Step() > firstStep) elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Nothing is applied or called during the delay.
        if (elapsed < 0) return;

        // The small tolerance lets a sum of steps that falls just short still count as complete. A
        // duration of 0 ends even a tween that repeats forever, and keeps ShareOfWay from dividing
        // by it.
        const bool finished = duration <= 0 || (times != Tween::kForever && elapsed >= 1.0 * duration * times - 1e-5);
        // The ease comes first, then the curve. Left unset, each passes the share through
        // unchanged.
        if (apply) apply(curve.Evaluate(Evaluate(ease, ShareOfWay(finished))));
        // Each callback may kill the tween or destroy its owner, so this is asked again after
        // every one.
        if (onUpdate && !IsOver()) onUpdate();
        if (!finished || IsOver()) return;
        // Set before the callback, so the handle already reads as not alive inside it.
        over = true;
        if (onComplete) onComplete();
    }
};

namespace {

// Each tween is allocated by itself, so its address holds when a callback adds another and the
// list grows during Update.
std::vector<std::unique_ptr<RunningTween>>& All() { return Immortal<std::vector<std::unique_ptr<RunningTween>>>(); }

// Lands on the end value exactly, which adding the difference would not.
template <class T>
std::function<void(float)> Between(T from, T to, std::function<void(T)> apply) {
    // Stays empty so that Update skips it; a wrapper around an empty function would throw when
    // called.
    if (!apply) return {};
    return [from, to, apply = std::move(apply)](float share) { apply(share == 1 ? to : Lerp(from, to, share)); };
}

}  // namespace

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    RunningTween& running = *All().emplace_back(std::make_unique<RunningTween>());
    running.owner = owner;
    running.apply = Between(from, to, std::move(apply));
    // An infinite or undefined duration, as from dividing by a speed of 0, completes at once
    // instead of never.
    running.duration = std::isfinite(seconds) ? seconds : 0;
    running.firstStep = Time::Step();
    Tween tween;
    tween.running_ = running;
    return tween;
}

Tween Tween::Vector(Owner owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    // The outer tween runs from 0 to 1, and the inner function blends the vectors by that share.
    return Value(owner, 0, 1, seconds, Between(from, to, std::move(apply)));
}

Tween Tween::Tint(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Value(owner, 0, 1, seconds, Between(from, to, std::move(apply)));
}

Tween Tween::After(Owner owner, float seconds, std::function<void()> onComplete) {
    return Value(owner, 0, 1, seconds, {}).OnComplete(std::move(onComplete));
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    // The start is read now, not when a delay ends. Holding the node by reference works because
    // the node is also the owner.
    return Vector(node, node.LocalPosition(), to, seconds, [&node](Vec3 value) { node.SetLocalPosition(value); });
}

Tween Tween::MoveInWorld(Node& node, Vec3 to, float seconds) {
    return Vector(node, node.Position(), to, seconds, [&node](Vec3 value) { node.SetPosition(value); });
}

Tween Tween::MoveAlong(Node& node, Path path, float seconds) {
    // The path supplies the start, so the node's present position plays no part.
    return Value(node, 0, 1, seconds, [&node, path](float share) { node.SetLocalPosition(path.At(share)); });
}

Tween Tween::Rotate(Node& node, Vec3 toDegrees, float seconds) {
    // The angles are blended as plain numbers: 350 to 10 turns back through 340 degrees, not on
    // through 20.
    return Vector(node, node.LocalEuler(), toDegrees, seconds, [&node](Vec3 value) { node.SetLocalEuler(value); });
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Vector(node, node.LocalScale(), to, seconds, [&node](Vec3 value) { node.SetLocalScale(value); });
}

Tween Tween::Fade(Node& node, float toOpacity, float seconds) {
    return Value(node, node.Opacity(), toOpacity, seconds, [&node](float value) { node.SetOpacity(value); });
}

Tween Tween::Eased(Ease ease) const {
    if (running_) running_->ease = ease;
    return *this;
}

Tween Tween::Eased(Curve curve) const {
    if (running_) running_->curve = std::move(curve);
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // This replaces the time already elapsed, so on a tween under way it also starts it over.
    if (running_) running_->elapsed = -seconds;
    return *this;
}

Tween Tween::Unscaled() const {
    if (running_) running_->unscaled = true;
    return *this;
}

Tween Tween::Looped(int times) const {
    if (running_) running_->times = times;
    return *this;
}

Tween Tween::YoYo(int times) const {
    // The count is of single trips, so YoYo(2) goes there and back once.
    if (running_) running_->yoYo = true;
    return Looped(times);
}

Tween Tween::While(std::function<bool()> condition) const {
    if (running_) running_->condition = std::move(condition);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (running_) running_->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (running_) running_->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (running_) running_->paused = true;
}

void Tween::Play() const {
    if (running_) running_->paused = false;
}

void Tween::Kill() const {
    // Only marked, because the tween may be in the middle of its own callback.
    if (running_) running_->over = true;
}

void Tween::KillAll(Owner owner) {
    for (const auto& running : All()) {
        if (running->owner.Pointer() == owner.Pointer()) running->over = true;
    }
}

bool Tween::IsAlive() const { return running_ && !running_->IsOver(); }

void Tween::UpdateAll() {
    // By index, because callbacks make new tweens; those wait for the next update.
    for (std::size_t i = 0, count = All().size(); i < count; ++i) All()[i]->Update();

    // They are freed only once the list is whole again, because what they captured may kill others as it goes.
    std::vector<std::unique_ptr<RunningTween>> over;
    for (auto& running : All()) {
        if (running->IsOver()) over.push_back(std::move(running));
    }
    // Moving a tween out left a null in its place, so the tweens still running keep their order.
    std::erase(All(), nullptr);
}

}  // namespace qv
