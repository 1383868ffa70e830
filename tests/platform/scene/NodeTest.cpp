/*
 * Checks the life of nodes, scenes and deferred callbacks by running frames and comparing a log of
 * calls. A recorder component appends a word to the shared log from each of its hooks, so a test
 * can compare both which hooks ran and their order. Other tests read positions and rectangles
 * straight after a change, or hand the engine focus, pause and frame times directly. The log is a
 * global, so an exact comparison needs it to be empty at the start of the stretch being checked.
 */
#include <gmock/gmock.h>

#include "platform/core/Callback.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "support/Frames.h"

namespace qv {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct Recorder : Component {
    Ref<Node> wired;

    // Tells whether the reference was already set when the hook ran.
    void OnCreate() override { calls.push_back(wired ? "create wired" : "create"); }
    void OnEnable() override { calls.push_back("enable"); }
    void OnStart() override { calls.push_back("start"); }
    void OnFrame() override { calls.push_back("frame"); }
    void OnLateFrame() override { calls.push_back("late"); }
    void OnDisable() override { calls.push_back("disable"); }
    void OnDestroy() override { calls.push_back("destroy"); }
    void OnPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { calls.push_back(focused ? "focus" : "unfocus"); }
    void OnQuit() override { calls.push_back("quit"); }
};

// The reference is assigned after Add has returned, so "create wired" in the log proves that
// OnCreate waits for the builder to finish.
void BuildRecorder(Node& root) { root.Add<Recorder>().wired = root.AddChild("child"); }

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST(Node, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Recorder> recorder = Instantiate<Recorder>(BuildRecorder);
    RunFrames(1);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("create wired", "enable", "start", "resume", "frame", "late"));

    recorder->node().SetActive(false);
    RunFrames(1);
    recorder->node().SetActive(true);
    const Ref<Node> child = recorder->wired;
    // Destroy only marks the node: the references still hold below, and the component gets one
    // more "frame" and "late" before "disable" and "destroy". Switching it back on gave "enable"
    // without a second "start".
    recorder->node().Destroy();
    EXPECT_TRUE(recorder && child);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("disable", "enable", "frame", "late", "disable", "destroy"));

    // New nodes may take over the freed storage, and the old references must not come to life by
    // pointing at them.
    for (int i = 0; i < 10; ++i) Node::Create("takes a freed place");
    EXPECT_FALSE(recorder || child);
}

TEST(Node, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    Node& parent = Node::Create("parent").SetLocalPosition({1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    // A turn of 90 degrees about y carries forward from +z to +x.
    ExpectNear(parent.Forward(), {1, 0, 0});
    Node& node = Node::Create("node").SetLocalPosition({5, 0, 7}).SetLocalEuler({20, 30, 40});
    node.SetParent(&parent);
    ExpectNear(node.Position(), {5, 0, 7});
    ExpectNear(ToEuler(node.Rotation()), {20, 30, 40});
    ExpectNear(node.WorldScale(), Vec3(1));

    Node& flat = Node::Create("flat").SetLocalPosition({1, 1, 1}).SetLocalScale(0);
    // Dividing by a scale of 0 has no answer, yet the node must come back whole once the parent
    // has a size. At scale 1 that takes a local position of (4, -1, 6), as the parent stands at
    // (1, 1, 1).
    node.SetParent(&flat);
    flat.SetLocalScale(1);
    ExpectNear(node.Position(), {5, 0, 7});
    ExpectNear(node.WorldScale(), Vec3(1));
}

TEST(Node, AnchoredRectanglesFollowTheirParent) {
    Node& parent = Node::Create("parent").SetSize({1000, 2000});
    Node& corner = parent.AddChild("corner").SetAnchor({1, 1}).SetAnchoredPosition({-50, -60});
    Node& inset = parent.AddChild("inset").SetPivot({0, 1}).Stretch(10, 20, 30, 40);
    // The origin is the parent's middle, so its top right corner is (500, 1000), and the offset of
    // (-50, -60) gives (450, 940).
    ExpectNear(corner.Position(), {450, 940, 0});

    parent.SetSize({1000, 2400});
    ExpectNear(corner.Position(), {450, 1140, 0});
    // Stretch takes left, bottom, right and top margins. At a height of 2400, y runs from -1200 +
    // 20 to 1200 - 40, and x from -500 + 10 to 500 - 30. The pivot does not alter the rectangle.
    EXPECT_EQ(inset.WorldRect().min, Vec2(-490, -1180));
    EXPECT_EQ(inset.WorldRect().max, Vec2(470, 1160));
}

TEST(Scenes, ALoadReportsDoneOnlyAfterItsComponentsHaveStarted) {
    RunFrames(1);
    Scenes::Register("Launch", [](Node&) {});
    Scenes::Register("Level", BuildRecorder);
    Node& launch = Scenes::LoadNow("Launch");
    const auto load = Scenes::LoadAdditive("Level");
    while (!load->isDone) RunFrames(1);
    EXPECT_THAT(calls, testing::Contains("start"));

    const Ref<Node> level = Scenes::Find("Level");
    EXPECT_EQ(Scenes::BuildIndex(launch), 0);
    // New nodes go to the active scene, so the loose node belongs to Level and is gone once that
    // scene is unloaded.
    Scenes::SetActive(*level);
    const Ref<Node> loose = Node::Create("loose");
    const auto unload = Scenes::Unload(*level);
    while (!unload->isDone) RunFrames(1);
    EXPECT_FALSE(level || loose);
}

TEST(Callback, ArrivesLaterAndNeverAfterItsOwner) {
    Node& stays = Node::Create("stays");
    Node& goes = Node::Create("goes");
    Defer({stays, [] { calls.push_back("stays"); }});
    Defer({goes, [] { calls.push_back("goes"); }}, 2);
    // The owner goes before its callback is due, which must cancel the callback rather than run it
    // on a dead node.
    goes.Destroy();
    EXPECT_TRUE(calls.empty());
    RunFrames(3);
    EXPECT_THAT(calls, ElementsAre("stays"));
}

// A window that loses its focus is still watched; only one that goes away is a pause. A cover is both at once.
TEST(Engine, TellsOfFocusPauseAndQuitApartAndOnlyOfChanges) {
    Instantiate<Recorder>(BuildRecorder);
    RunFrames(1);
    calls.clear();
    // The repeated false adds nothing to the log, so the three calls give one "unfocus" and one
    // "focus".
    for (const bool focused : {false, false, true}) Engine::SetFocus(focused);
    for (const bool paused : {true, true, false}) Engine::SetPaused(paused);
    Engine::SetFocus(false);
    // Focus is already lost here, so the cover adds just a "pause".
    Engine::SetCovered(true);
    Engine::SetFocus(true);
    Engine::SetCovered(false);
    // No frame runs after this, so "quit", "disable" and "destroy" must all come from within the
    // call.
    Engine::Quit();
    EXPECT_THAT(calls, ElementsAre("unfocus", "focus", "pause", "resume", "unfocus", "pause", "focus", "resume", "quit",
                                   "disable", "destroy"));
}

TEST(Engine, MakesUpSlowFramesInShortSteps) {
    // A frame just over 0.020 s is split in two. One of 5 s counts as only 0.25 s, cut into 15
    // steps that average 1/60 s, so a long stall cannot cause an endless catch-up.
    const struct {
        double frame;
        std::uint64_t steps;
        double passes;
    } cases[] = {{0.007, 1, 0.007}, {0.020, 1, 0.020}, {0.021, 2, 0.021}, {1.0 / 30, 2, 1.0 / 30}, {5, 15, 0.25}};
    for (const auto& c : cases) {
        const auto step = Time::Step();
        const double now = Time::Now();
        Engine::Frame(c.frame);
        EXPECT_EQ(Time::Step() - step, c.steps) << c.frame;
        EXPECT_NEAR(Time::Now() - now, c.passes, 1e-9) << c.frame;
    }
}

}  // namespace
}  // namespace qv
