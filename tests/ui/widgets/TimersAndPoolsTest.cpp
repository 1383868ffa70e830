/*
 * Checks a frame-driven timer, an object pool shared by name, and a loading spinner that hides
 * itself. Frames are run by hand, so ticks and turns can be counted exactly.
 */
#include "platform/scene/Template.h"
#include "support/CanvasFixture.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/widgets/LoadUI.h"
#include "ui/widgets/XObjectPool.h"
#include "ui/widgets/XTimer.h"

namespace qv {
namespace {

using TimersAndPoolsTest = CanvasFixture;

TEST_F(TimersAndPoolsTest, ATimedLoopTicksAtOnceAndEndsAFrameAfterItsLastTick) {
    auto& runner = canvas.Add<Component>();
    std::string calls;
    const auto start = [&](float time) {
        runner.StartRoutine(XTimer::InTimingPa(
            time, [&](float) { calls += 't'; }, [&] { calls += 'e'; }));
    };
    RunFrames(1);
    start(0);
    // A time of 0 ends at once without a tick.
    EXPECT_EQ(calls, "e");
    start(0.1f);
    RunFrames(5);
    // One tick comes from the start itself and five from the frames; the end waits for the sixth
    // frame.
    EXPECT_EQ(calls, "etttttt");
    RunFrames(1);
    EXPECT_EQ(calls, "etttttte");
}

TEST_F(TimersAndPoolsTest, APoolKeepsTwoInReserveAndForgetsTheDestroyed) {
    const auto pool = XBCObjectPool::CreateObjectPool("sparks");
    EXPECT_EQ(pool, XBCObjectPool::CreateObjectPool("sparks"));
    int recycled = 0;
    pool->SetOnRecycleEvent([&](Node*) { ++recycled; });
    for (const char* name : {"doomed", "a", "b", "c"}) pool->RecycleObject(&canvas.AddChild(name));
    pool->RecycleObject(nullptr);
    canvas.Find("doomed")->Destroy();
    RunFrames(1);

    // Recycling null still raises the event, so four nodes and one null make five.
    EXPECT_EQ(recycled, 5);
    EXPECT_EQ(pool->GetObject().name, "a");
    // Taking "a" leaves "b" and "c" as the reserve of two, so this call makes a new object outside
    // the canvas.
    EXPECT_FALSE(pool->GetObject().IsWithin(canvas));
}

TEST_F(TimersAndPoolsTest, TheSpinnerComesToTheFrontTurnsAndHidesOnTime) {
    auto& view = Instantiate<LoadUI>(BuildLoadUI, &canvas);
    canvas.AddChild("later");
    view.ShowHideView(true);
    view.TimerHide(0.5f);
    RunFrames(10);
    // The last child is in front. "later" was added after the view, so the view must have moved
    // itself to the end.
    EXPECT_EQ(canvas.Children().back(), &view.node());
    EXPECT_EQ(view.goLoading->LocalEuler().z, -15);
    RunSeconds(0.5);
    EXPECT_FALSE(view.node().IsActive());
}

}  // namespace
}  // namespace qv
