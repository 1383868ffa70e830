/*
 * Plays a transition by turning elapsed time into a share between origin and final state, which
 * ShowAt applies according to the animation mode. Play sets the starting state where needed, has
 * Prepare build the step and end callbacks, and starts a routine that waits out the delay and then
 * drives them.
 */
#include "ui/widgets/animation/UIAnimation.h"

#include "ui/widgets/XTimer.h"

namespace qv {
namespace {

using Kind = UIAnimation::AnimatonModeEnum;

constexpr int kForwards = 0;

}  // namespace

void UIAnimation::OnStart() {
    if (animationMode == Kind::Move) ShowAt(1);
}

void UIAnimation::ExecuteAction(const std::function<void()>& action) {
    if (action) action();
}

void UIAnimation::Play(std::function<void()> action, int mode, bool isEditor) {
    // Here the action is dropped, whereas the Nothing mode below runs it at once.
    if (!targetRect || animationMode == Kind::Rotation) return;
    if (animationMode == Kind::Nothing) return ExecuteAction(action);
    if (!Animates(mode)) return Skip(action, mode);

    if (animationMode == Kind::Move || (animationMode == Kind::Scale && mode == kForwards)) Resume(mode);
    Prepare(std::move(action), mode);
    if (isEditor && animationMode != Kind::Alpha) return;
    if (delayTime > 0) Resume(mode);
    // The routine gets its own copies of the callbacks, so a later Play that replaces the members
    // does not change a run under way.
    StartRoutine(Run(onPlayEvent, onPlayEnd));
}

void UIAnimation::Resume(int mode) { ShowAt(mode == kForwards || animationMode == Kind::Alpha ? 0 : 1); }

bool UIAnimation::Animates(int mode) const {
    if (mode == kForwards) return playMode != PlayMode::EndPlay;
    return playMode == PlayMode::PingPong || playMode == PlayMode::EndPlay;
}

// What stands in for a direction that the play mode does not animate.
void UIAnimation::Skip(const std::function<void()>& action, int mode) {
    // A fade that is not animated forwards does nothing, not even the action; backwards it jumps
    // to transparent and runs it.
    if (animationMode == Kind::Alpha) {
        if (mode == kForwards) return;
        targetRect->SetOpacity(0);
    } else if (animationMode == Kind::Move && mode == kForwards) {
        ShowAt(1);
    }
    ExecuteAction(action);
}

void UIAnimation::Prepare(std::function<void()> action, int mode) {
    // Backwards the share is mirrored: 0.05 of 0.2 seconds is a progress of 0.25, shown as 0.75.
    const auto show = [this, mode](float progress) { ShowAt(mode == kForwards ? progress : 1 - progress); };
    onPlayEvent = [this, show](float elapsed) {
        // The last tick may pass `time`, so the progress is clamped. This also cuts off a curve
        // that overshoots 0 or 1.
        show(Clamp01(isCurve ? curve.Evaluate(elapsed / time) : elapsed / time));
    };
    onPlayEnd = [show, action = std::move(action)] {
        show(1);
        ExecuteAction(action);
    };
}

Routine UIAnimation::Run(std::function<void(float)> step, std::function<void()> end) {
    co_await Seconds(delayTime);
    co_await XTimer::InTimingPa(time, std::move(step), std::move(end));
}

// 0 is the origin, and 1 the final state.
void UIAnimation::ShowAt(float share) {
    if (!targetRect) return;
    switch (animationMode) {
        case Kind::Move: targetRect->SetLocalPosition({Vec2(glm::mix(originPos, finalPos, share)), 0}); break;
        case Kind::Scale: targetRect->SetLocalScale({glm::mix(originSize, finalSize, share), 0}); break;
        case Kind::Alpha: targetRect->SetOpacity(glm::mix(targetAplha, 1.f, share)); break;
        default: break;
    }
}

}  // namespace qv
