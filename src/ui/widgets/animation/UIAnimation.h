#pragma once

#include <functional>

#include "platform/motion/Easing.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace qv {

// Moves, scales or fades a node between an origin and a final state. Mode 0 plays towards the final state, and mode 1
// back towards the origin.
class UIAnimation : public Component {
public:
    enum class AnimatonModeEnum { Nothing, Move, Scale, Alpha, Rotation };
    // The directions that are animated: `Once` and `StartPlay` forwards, `EndPlay` backwards, `PingPong` both.
    enum class PlayMode { Once, PingPong, StartPlay, EndPlay };

    AnimatonModeEnum animationMode = AnimatonModeEnum::Nothing;
    PlayMode playMode = PlayMode::Once;
    Ref<Node> targetRect;
    float time = 0.2f;
    float delayTime = 0;
    bool isCurve = false;
    Curve curve;

    // The opacity at the origin; the final opacity is 1.
    float targetAplha = 0;
    Vec3 originPos{0}, finalPos{0};
    // Scales.
    Vec2 originSize{1}, finalSize{1};

    // A step of the last run that was played, given its elapsed seconds, and its end.
    std::function<void(float)> onPlayEvent;
    std::function<void()> onPlayEnd;

    // With `isEditor`, a move or a scaling only prepares the two callbacks, for the caller to step through.
    void Play(std::function<void()> action, int mode, bool isEditor = false);
    // Sets the final state; a run that is under way goes on.
    void Stop() { ShowAt(1); }
    // Sets the state that a run of that mode starts from.
    void Resume(int mode);
    static void ExecuteAction(const std::function<void()>& action);

    void OnStart() override;

private:
    bool Animates(int mode) const;
    void Skip(const std::function<void()>& action, int mode);
    void Prepare(std::function<void()> action, int mode);
    Routine Run(std::function<void(float)> step, std::function<void()> end);
    void ShowAt(float share);
};

}  // namespace qv
