#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Ref.h"

namespace qv {

class Component;
struct RunningRoutine;

// A member function that can wait: `co_await Seconds(0.3f);`. Start it with Component::StartRoutine, or wait for it
// from another routine. It takes its parameters by value, since its caller is long gone when it resumes; for the same
// reason it is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Coroutine caller;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Coroutine caller);
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& running);

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> running_;
};

// Waits so long on the game's clock, and for at least one step. It gives the seconds by which it overshot.
class Seconds {
public:
    explicit Seconds(float seconds) : Seconds(seconds, false) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    float await_resume() const;

protected:
    Seconds(float seconds, bool unscaled);

private:
    double Remaining() const;

    bool unscaled_;
    double due_;
};

// The same, whatever the time scale.
struct UnscaledSeconds : Seconds {
    explicit UnscaledSeconds(float seconds) : Seconds(seconds, true) {}
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Coroutine coroutine) const;
};

// Resumes after the late-frame callbacks, before doomed nodes are destroyed.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Coroutine coroutine) const;
};

// Asks once a step; does not wait if the condition already holds.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}

private:
    std::function<bool()> condition_;
};

// Keeps and resumes the started routines. For the platform's own use.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void DropEnded();
    static bool HasEnded(const RunningRoutine& running);

private:
    static void Resume(RunningRoutine& running);
};

}  // namespace qv
