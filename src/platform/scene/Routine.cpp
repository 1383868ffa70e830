/*
 * Keeps the started coroutines in one list and resumes each when its wait is over. Awaiting
 * something records the wait on the RunningRoutine, which makes the loop in Resume hand control
 * back. ResumeDue then serves waits for a later step, and ResumeAtEndOfFrame those for the end of
 * the frame. Ending is a state that HasEnded works out; the memory is freed later by DropEnded.
 */
#include "platform/scene/Routine.h"

#include <memory>
#include <vector>

#include "platform/core/Immortal.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {

struct RunningRoutine : Object {
    enum class Waits { No, ForLaterStep, ForEndOfFrame };

    explicit RunningRoutine(Routine started) : routine(std::move(started)) {}

    Routine routine;
    // The routine itself, or the one that it is waiting for, and so on down.
    Routine::Coroutine innermost;
    Ref<Component> owner;
    // The owner's epoch at the start. StopAllRoutines raises the owner's count, which ends all
    // earlier routines without searching for them.
    std::uint32_t ownerEpoch = 0;
    bool stopped = false;
    // Keeps DropEnded from destroying a coroutine that is still on the call stack, as when a
    // routine's own code leads there.
    bool executing = false;

    Waits waits = Waits::No;
    std::uint64_t waitingSince = 0;
    std::function<bool()> isDue;
};

namespace {

// Steps add up to a whole wait only within rounding.
constexpr double kTimeTolerance = 1e-6;

// The promises hold plain pointers to these entries, so each has its own allocation and stays put
// when the list grows.
std::vector<std::unique_ptr<RunningRoutine>>& All() { return Immortal<std::vector<std::unique_ptr<RunningRoutine>>>(); }

void WaitForLaterStep(Routine::Coroutine coroutine, std::function<bool()> isDue) {
    RunningRoutine& running = *coroutine.promise().running;
    running.waits = RunningRoutine::Waits::ForLaterStep;
    running.waitingSince = Time::Step();
    running.isDue = std::move(isDue);
}

}  // namespace

void Routine::await_suspend(Coroutine caller) {
    // When A awaits B, B becomes the innermost and remembers A as its caller. No wait is recorded,
    // so Resume goes straight on into B.
    coroutine_.promise() = {caller.promise().running, caller};
    caller.promise().running->innermost = coroutine_;
}

RoutineHandle::RoutineHandle(RunningRoutine& running) : running_(running) {}

bool RoutineHandle::IsRunning() const { return running_ && !Routines::HasEnded(*running_); }

void RoutineHandle::Stop() {
    // Only a flag: a routine that stops itself still runs on to its next suspension.
    if (running_) running_->stopped = true;
}

Seconds::Seconds(float seconds, bool unscaled)
    : unscaled_(unscaled), due_((unscaled ? Time::UnscaledNow() : Time::Now()) + seconds) {}

double Seconds::Remaining() const { return due_ - (unscaled_ ? Time::UnscaledNow() : Time::Now()); }

void Seconds::await_suspend(Routine::Coroutine coroutine) const {
    WaitForLaterStep(coroutine, [wait = *this] { return wait.Remaining() <= kTimeTolerance; });
}

// A remaining time of -0.02 gives 0.02; finishing slightly early within the tolerance gives 0.
float Seconds::await_resume() const { return static_cast<float>(std::max(0.0, -Remaining())); }

void NextFrame::await_suspend(Routine::Coroutine coroutine) const {
    WaitForLaterStep(coroutine, [] { return true; });
}

void EndOfFrame::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().running->waits = RunningRoutine::Waits::ForEndOfFrame;
}

void Until::await_suspend(Routine::Coroutine coroutine) const { WaitForLaterStep(coroutine, condition_); }

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.node().IsActiveInHierarchy()) {
        Log::Debug("No routine starts on {}, which is inactive", owner.node().name);
        return {};
    }
    RunningRoutine& running = *All().emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
    running.owner = owner;
    running.ownerEpoch = owner.routineEpoch_;
    running.innermost = running.routine.coroutine_;
    running.innermost.promise().running = &running;
    Resume(running);
    return RoutineHandle(running);
}

bool Routines::HasEnded(const RunningRoutine& running) {
    return running.stopped || !running.innermost || !running.owner ||
           running.owner->routineEpoch_ != running.ownerEpoch;
}

// Goes on through calls of other routines and returns from them, until something really waits.
void Routines::Resume(RunningRoutine& running) {
    running.executing = true;
    running.waits = RunningRoutine::Waits::No;
    while (running.waits == RunningRoutine::Waits::No && !HasEnded(running)) {
        const Routine::Coroutine coroutine = running.innermost;
        coroutine.resume();
        // At its final suspension the coroutine's promise can still be read. The outermost routine
        // has no caller, so innermost becomes empty and HasEnded turns true.
        if (coroutine.done()) running.innermost = coroutine.promise().caller;
    }
    running.executing = false;
}

void Routines::ResumeDue() {
    // The size is read anew because a resumed routine may start others. Those that wait for a
    // later step are reached here too, but waitingSince holds them back.
    for (std::size_t i = 0; i < All().size(); ++i) {
        RunningRoutine& running = *All()[i];
        if (HasEnded(running) || running.waits != RunningRoutine::Waits::ForLaterStep) continue;
        if (running.waitingSince < Time::Step() && running.isDue()) Resume(running);
    }
    DropEnded();
}

void Routines::ResumeAtEndOfFrame() {
    // Gathered beforehand, so a routine that awaits EndOfFrame again waits for the next call. The
    // Refs cover entries freed while others run.
    std::vector<Ref<RunningRoutine>> due;
    for (const auto& running : All()) {
        if (running->waits == RunningRoutine::Waits::ForEndOfFrame) due.push_back(*running);
    }
    for (RunningRoutine* running : due) {
        if (running) Resume(*running);
    }
}

void Routines::DropEnded() {
    // They are freed only once the list is whole again, because their locals' destructors may start others.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : All()) {
        if (HasEnded(*running) && !running->executing) ended.push_back(std::move(running));
    }
    std::erase(All(), nullptr);
}

}  // namespace qv
