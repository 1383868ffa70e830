/*
 * Moves a sensor sphere through thin gates and records contacts as a string, "+" and a name on
 * entering and "-" on leaving, so that the order is checked as well. MakeMover runs one frame at
 * rest before it sets the speed. The sphere therefore meets whatever lies at the origin first, and
 * its later movement begins from a known place.
 */
#include <gtest/gtest.h>

#include "platform/contacts/Collider.h"
#include "platform/core/Time.h"
#include "support/Frames.h"

namespace qv {
namespace {

struct Toucher : Component {
    float speed = 0;
    std::string trace;

    void OnFrame() override { node().SetPosition(node().Position() + Vec3(0, 0, speed * Time::Delta())); }
    void OnContactEnter(Collider& other) override { trace += "+" + other.node().name; }
    void OnContactExit(Collider& other) override { trace += "-" + other.node().name; }
};

Toucher& MakeMover(float speed) {
    Node& node = Node::Create("mover");
    node.Add<SphereCollider>(0.25f).MakeSensor();
    auto& mover = node.Add<Toucher>();
    RunFrames(1);
    mover.speed = speed;
    return mover;
}

Node& MakeGate(std::string name, Vec3 position) {
    Node& gate = Node::Create(std::move(name)).SetLocalPosition(position);
    gate.Add<BoxCollider>(Vec3(1, 1, 0.01f));
    return gate;
}

TEST(Contacts, ThinGatesAreMetInOrderDuringAStall) {
    MakeGate("c", {0, 0, 70});
    // A gate reaches 0.5 to the side and the sphere 0.25, so they touch below 0.75: this one at
    // 0.74 is met, the one at 0.76 is missed.
    MakeGate("b", {0.74f, 0, 12.3f});
    MakeGate("beside", {0.76f, 0, 30});
    auto& gate = MakeGate("a", {0, 0, 11.1f}).Add<Toucher>();
    auto& mover = MakeMover(300);
    // 300 * 0.25 = 75 units in a single frame, past the farthest gate at 70. The whole path has to
    // be swept and sorted by distance, since the gates were made in another order.
    Engine::Frame(0.25);
    EXPECT_EQ(mover.trace, "+a-a+b-b+c-c");
    EXPECT_EQ(gate.trace, "+mover-mover");
}

TEST(Contacts, FlatDoomedAndDisabledCollidersTouchNothing) {
    Node& flat = MakeGate("flat", {}).SetLocalScale(0);
    auto& disabled = *MakeGate("disabled", {}).Get<Collider>();
    disabled.SetEnabled(false);
    MakeGate("doomed", {}).Destroy();
    // The frame inside MakeMover would report all three, as they lie where the mover stands.
    auto& mover = MakeMover(0);
    EXPECT_EQ(mover.trace, "");

    flat.SetLocalScale(1);
    RunFrames(3);
    disabled.SetEnabled(true);
    RunFrames(3);
    flat.SetLocalPosition({0, 0, 500});
    RunFrames(1);
    // Each gate is entered once, although the overlap lasts for several frames.
    EXPECT_EQ(mover.trace, "+flat+disabled-flat");
}

TEST(Contacts, ATeleportSweepsNothing) {
    MakeGate("between", {0, 0, 5});
    MakeGate("there", {0, 0, 10});
    auto& mover = MakeMover(0);
    // Teleported is called after the move, so that the way there does not count as travelled and
    // the gate at 5 stays untouched.
    mover.node().SetPosition({0, 0, 10}).Get<Collider>()->Teleported();
    RunFrames(1);
    EXPECT_EQ(mover.trace, "+there");
}

}  // namespace
}  // namespace qv
