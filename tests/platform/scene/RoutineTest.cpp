/*
 * Follows coroutines through their waits by the letters that they add to a shared trace. One
 * routine nests another to show in which frame each part resumes, and a second ends its own run
 * from inside. The trace is global, so each check of an ending also empties it for the next.
 */
#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "support/Frames.h"

namespace qv {
namespace {

std::string trace;

struct Waiter : Component {
    RoutineHandle handle;

    // The mark is taken by value so that the coroutine keeps its own copy across the wait.
    Routine Inner(std::string mark) {
        trace += mark;
        co_await NextFrame();
    }
    Routine Outer() {
        trace += "a";
        co_await Seconds(0.5f);
        co_await Inner("b");
        trace += "c";
        co_await EndOfFrame();
        trace += "d";
    }
    Routine EndItself(void (*end)(Waiter&)) {
        // A routine runs at once up to its first wait, so this wait lets StartRoutine return and
        // the handle be stored before it is used.
        co_await NextFrame();
        end(*this);
        trace += "reached its next wait";
        co_await NextFrame();
        trace += " and went on";
    }
};

TEST(Routine, RunsAtOnceAndThenAsItsWaitsSay) {
    auto& waiter = Node::Create("waiter").Add<Waiter>();
    const RoutineHandle handle = waiter.StartRoutine(waiter.Outer());
    EXPECT_EQ(trace, "a");
    RunFrames(29);
    EXPECT_EQ(trace, "a");
    RunFrames(1);
    // Half a second is 30 frames, and the inner routine starts in the same frame in which the wait
    // ends.
    EXPECT_EQ(trace, "ab");
    RunFrames(1);
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, CanBeEndedFromInsideItself) {
    void (*const ends[])(Waiter&) = {
        [](Waiter& waiter) { waiter.node().Destroy(); },
        [](Waiter& waiter) { waiter.handle.Stop(); },
        [](Waiter& waiter) { waiter.StopAllRoutines(); },
        [](Waiter& waiter) {
            // Switching off ends the routine for good, and switching on again must not revive it.
            waiter.node().SetActive(false);
            waiter.node().SetActive(true);
        },
    };
    for (const auto end : ends) {
        auto& waiter = Node::Create("waiter").Add<Waiter>();
        waiter.handle = waiter.StartRoutine(waiter.EndItself(end));
        RunFrames(4);
        EXPECT_EQ(std::exchange(trace, ""), "reached its next wait");
    }
}

}  // namespace
}  // namespace qv
