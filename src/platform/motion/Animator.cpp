/*
 * Runs a set of named states against the clock. Enter makes a state current and poses it at once;
 * OnLateFrame then advances the time, poses again, raises the events that were passed, and loops,
 * moves on to the next state or goes to sleep. Event callbacks may call Play in the middle of
 * this, so a count of plays tells the code that is still running to stop.
 */
#include "platform/motion/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qv {
namespace {

// An event at the very time where a state is entered is still to come.
constexpr float kJustBefore = 1e-4f;

}  // namespace

// The list never moves its elements, so current_ and the references handed out here survive later
// additions.
AnimatorState& Animator::AddState(std::string name, float seconds) {
    return states_.emplace_back(std::move(name), seconds);
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(states_, name, &AnimatorState::name_) != states_.end();
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto state = std::ranges::find(states_, name, &AnimatorState::name_);
    if (state == states_.end()) {
        Log::Warning("{} has no animator state {}", node().name, name);
        return;
    }
    Enter(*state, Clamp01(normalizedTime) * state->duration_);
}

std::string_view Animator::CurrentState() const { return current_ ? current_->name_ : std::string_view(); }

// A state without length counts as finished, as does having no state.
float Animator::NormalizedTime() const { return current_ && current_->duration_ > 0 ? time_ / current_->duration_ : 1; }

void Animator::SetFloat(std::string_view name, float value) {
    std::erase_if(floats_, [name](const auto& entry) { return entry.first == name; });
    floats_.emplace_back(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find_if(floats_, [name](const auto& entry) { return entry.first == name; });
    return found == floats_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    if (restartsOnEnable_ && !states_.empty()) Enter(states_.front(), 0);
}

// One that was added to a live node was enabled before it had any states.
void Animator::OnStart() { OnEnable(); }

void Animator::OnDisable() { restartsOnEnable_ = true; }

void Animator::Enter(AnimatorState& state, float time) {
    // The old state is undone before any rest is read, or its pose could be remembered as another
    // state's rest.
    if (current_ && current_ != &state) current_->RestoreRest();
    for (AnimatorState& each : states_) each.RememberRest();
    current_ = &state;
    time_ = time;
    eventsRaisedUntil_ = time - kJustBefore;
    restartsOnEnable_ = false;
    ++plays_;
    Wake(Phase::LateFrame);
    state.Pose(time);
}

bool Animator::RaiseEvents(float until) {
    const unsigned play = plays_;
    // Moved forward before the calls, so that an event calling Play does not have the value set by
    // Enter overwritten. Events count after `from` and up to and including `until`.
    const float from = std::exchange(eventsRaisedUntil_, until);
    for (const auto& event : current_->events_) {
        if (event.time > from && event.time <= until) event.call();
        if (plays_ != play) return false;
    }
    return true;
}

void Animator::OnLateFrame() {
    if (!current_) return Sleep(Phase::LateFrame);
    const AnimatorState& state = *current_;
    time_ += speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());

    const bool loops = state.looping_ && state.duration_ > 0;
    if (loops && time_ >= state.duration_) {
        // With a length of 1, a step from 0.9 to 1.2 raises the events up to 1 here, wraps to 0.2,
        // then raises those from 0 to 0.2 below.
        if (!RaiseEvents(state.duration_)) return;
        time_ = std::fmod(time_, state.duration_);
        eventsRaisedUntil_ = -kJustBefore;
    }
    time_ = std::min(time_, state.duration_);
    state.Pose(time_);
    // If an event has started a state, that choice wins over next_.
    if (!RaiseEvents(time_) || loops || time_ < state.duration_) return;

    if (state.next_.empty()) {
        Sleep(Phase::LateFrame);
    } else {
        Play(state.next_);
    }
}

}  // namespace qv
