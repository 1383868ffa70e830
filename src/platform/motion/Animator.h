#pragma once

#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/motion/AnimatorState.h"

namespace qv {

// Plays one named state at a time. The first state that was added plays whenever the animator is enabled, unless
// another was asked for meanwhile. It costs nothing once a state has ended, but a looping state is posed at every step.
class Animator : public Component {
public:
    AnimatorState& AddState(std::string name, float seconds = 0);
    bool HasState(std::string_view name) const;

    // Restarts the state, so far in (0 to 1), and takes that pose at once.
    void Play(std::string_view name, float normalizedTime = 0);
    std::string_view CurrentState() const;
    float NormalizedTime() const;

    // Named values for a state's Drive to read. One that was never set is 0.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    float speed = 1;
    bool unscaled = false;

    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Enter(AnimatorState& state, float time);
    // False if an event moved the animator on.
    bool RaiseEvents(float until);

    std::list<AnimatorState> states_;
    std::vector<std::pair<std::string, float>> floats_;
    AnimatorState* current_ = nullptr;
    float time_ = 0;
    float eventsRaisedUntil_ = 0;
    unsigned plays_ = 0;
    bool restartsOnEnable_ = true;
};

}  // namespace qv
