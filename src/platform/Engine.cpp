/*
 * Runs the game's frames and tells it about focus, pause and quitting. Frame cuts a slow frame
 * into short steps, and each step takes every subsystem through one fixed order. The host's focus,
 * background and cover flags are kept apart from what the game was last told, and callbacks go out
 * only when the combined value changes. Preferences are committed after each frame and after
 * changes that may be the last thing the process gets to do.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/contacts/Contacts.h"
#include "platform/core/Callback.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Canvas.h"

namespace qv::Engine {
namespace {

// A frame up to this long runs as one step, though it may exceed kLongestStep. So 0.018 s stays
// whole, while 0.025 s is 1.5 steps' worth and runs as two of 0.0125 s.
constexpr double kLongestWholeFrame = 0.020;
constexpr double kLongestStep = 1.0 / 60;

bool windowFocused = true;
bool inBackground = false;
bool covered = false;
// What the game was last told.
bool focused = true;
bool paused = false;

// Time not yet covered by fixed steps. The remainder carries over, so a step may run none of them
// or several.
double fixedTimeOwed = 0;
std::optional<std::string> failure;

void RunFixedSteps() {
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::kFixedDelta; fixedTimeOwed -= Time::kFixedDelta) {
        Lifecycle::Run(Phase::FixedStep);
    }
}

void Step(double seconds) {
    Time::Advance(seconds);
    Input::Step();
    // Components are started before any phase runs, and again near the end for those that the step
    // itself created, so that they are ready before the layout.
    Lifecycle::StartNewComponents();
    if (Time::Step() == 1) Lifecycle::Broadcast([](Component& component) { component.OnPause(false); });
    RunDeferred();
    Assets::Step();
    Canvas::Step();
    RunFixedSteps();
    Lifecycle::Run(Phase::Frame);
    Contacts::Resolve();
    Routines::ResumeDue();
    Tween::UpdateAll();
    Lifecycle::Run(Phase::LateFrame);
    Routines::ResumeAtEndOfFrame();
    Lifecycle::StartNewComponents();
    // Removal waits until the phases, routines and tweens are over, so none of them loses a
    // component in mid-step.
    Lifecycle::DestroyDoomed();
    Canvas::Layout();
}

void ReportFocus() {
    const bool value = windowFocused && !covered;
    if (std::exchange(focused, value) == value) return;
    Lifecycle::Broadcast([value](Component& component) { component.OnFocus(value); });
}

void ReportPause() {
    const bool value = inBackground || covered;
    if (std::exchange(paused, value) == value) return;
    Lifecycle::Broadcast([value](Component& component) { component.OnPause(value); });
}

}  // namespace

void Frame(double seconds) {
    // After a failure the game stands still; the host reads the message from Failure.
    if (failure) return;
    seconds = std::clamp(seconds, 0.0, Time::kLongestFrame);
    // The allowance keeps rounding from splitting two steps' worth into three.
    const int steps = seconds > kLongestWholeFrame ? static_cast<int>(std::ceil(seconds / kLongestStep - 1e-6)) : 1;
    for (int i = 0; i < steps; ++i) Step(seconds / steps);
    Prefs::Commit();
}

void SetFocus(bool value) {
    windowFocused = value;
    ReportFocus();
    Prefs::Commit();
}

void SetPaused(bool value) {
    inBackground = value;
    ReportPause();
    Prefs::Commit();
}

void SetCovered(bool value) {
    covered = value;
    Time::SetFrozen(value);
    // Both reports read the covered flag, so it is set first. When the cover goes, focus returns
    // only if the window has it, and the pause ends only if the game is not in the background.
    ReportFocus();
    ReportPause();
}

bool IsCovered() { return covered; }
bool HasFocus() { return focused; }
bool IsPaused() { return paused; }

void Quit() {
    Lifecycle::Broadcast([](Component& component) { component.OnQuit(); });
    // The quit callbacks have run by now, with their scenes still in place. The commit comes last,
    // to save what they and the unloading wrote.
    Scenes::UnloadAll();
    Assets::GiveUpAll();
    Prefs::Commit();
}

void Fail(std::string message) {
    Log::Error("{}", message);
    // The first message is kept, since later failures may only follow from it. Each one is logged.
    if (!failure) failure = std::move(message);
}

const std::optional<std::string>& Failure() { return failure; }

}  // namespace qv::Engine
