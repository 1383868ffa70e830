/*
 * Puts a cat together from shared meshes as a tree of nodes and gives it an Animator with five
 * states. AddCatModel first adds a MeshLease, then Assemble hangs the parts on their joints, and
 * then each state's function writes its keys against those joints. The limbs, head and tail hang
 * from the body and the eyes from the head, so moving or squashing the body carries the whole cat.
 * Angles are in degrees and times in seconds from the start of a state.
 */
#include "templates/cats/CatModel.h"

#include "platform/graphics/MeshRenderer.h"
#include "templates/cats/CatMeshes.h"

namespace qv {
namespace {

// Half a turn about y, which makes a cat built to face -z look towards +z.
constexpr float kAway = 180;

// The joints that the states pose. Left and right are as the camera sees the cat's face.
struct Joints {
    Node& cat;
    Node& body;
    Node& head;
    Node& eyes;
    Node& leftArm;
    Node& rightArm;
    Node& leftFoot;
    Node& rightFoot;
    Node& tail;

    // Degrees out from hanging down.
    void RaiseArms(AnimatorState& state, Keyframes<float> keys) const {
        state.Roll(rightArm, keys);
        // The keys came by value, so they can be negated here without touching the caller's. A key
        // of 30 rolls the right arm by 30 and the left by -30.
        for (auto& key : keys) key.value = -key.value;
        state.Roll(leftArm, keys);
    }

    void Blink(AnimatorState& state, float time) const {
        // The eyes close to a tenth of their height about their own middle. Their upper and lower
        // edges lie farther back than the middle, so z grows by 3% to help them stay in front of
        // the head. The blink needs 0.16 seconds before the state ends.
        state.Squash(eyes, {{time, Vec3(1)}, {time + 0.07f, {1, 0.1f, 1.03f}}, {time + 0.16f, Vec3(1)}});
    }

    void SwayTail(AnimatorState& state, float seconds) const {
        // The first and last keys are equal, so a looping state of this length joins without a
        // jump.
        state.Euler(tail, {{0, {0, 28, -26}}, {seconds / 2, {0, 14, -8}}, {seconds, {0, 28, -26}}});
    }
};

// Keeps the meshes shared for as long as the model lives.
struct MeshLease : Component {
    explicit MeshLease(std::shared_ptr<const CatMeshes> leased) : meshes(std::move(leased)) {}
    std::shared_ptr<const CatMeshes> meshes;
};

// Joints are relative to the parent node: the eyes, at about 0.274 in a head at 0.54, end up about
// 0.81 above the ground. Both arms share one mesh, and so do both feet.
Joints Assemble(Node& cat, const CatMeshes& meshes, const MaterialPtr& material) {
    const auto part = [&](Node& parent, const char* name, const MeshPtr& mesh, Vec3 joint) -> Node& {
        return AddMesh(parent, name, mesh, material, joint).node();
    };
    Node& body = part(cat, "Body", meshes.body, {});
    Node& head = part(body, "Head", meshes.head, {0, 0.54f, 0});
    // The values must keep the order of the fields in Joints; a swap would still compile, as they
    // are all nodes.
    return {cat,
            body,
            head,
            part(head, "Eyes", meshes.eyes, {0, kCatHead.At(kCatEye).y, 0}),
            part(body, "LeftArm", meshes.arm, {-0.21f, 0.47f, -0.06f}),
            part(body, "RightArm", meshes.arm, {0.21f, 0.47f, -0.06f}),
            part(body, "LeftFoot", meshes.foot, {-0.135f, 0.2f, -0.02f}),
            part(body, "RightFoot", meshes.foot, {0.135f, 0.2f, -0.02f}),
            part(body, "Tail", meshes.tail, {0, 0.2f, 0.18f})};
}

void AddIdle(Animator& animator, const Joints& joints) {
    // The body gets narrower as it gets taller, so its volume hardly changes: 0.985 * 1.035 *
    // 0.985 is about 1.004.
    constexpr Vec3 kBreath{0.985f, 1.035f, 0.985f};
    auto& idle = animator.AddState("Idle", 3.6f).Looping();
    idle.Squash(joints.body, {{0, Vec3(1)}, {0.9f, kBreath}, {1.8f, Vec3(1)}, {2.7f, kBreath}, {3.6f, Vec3(1)}});
    // It looks up a little, at a camera that looks down on it.
    idle.Euler(joints.head, {{0, {12, 4, -4}}, {1.8f, {14, -4, 4}}, {3.6f, {12, 4, -4}}});
    // The arms rise at 0.9 and 2.7, together with the two breaths.
    joints.RaiseArms(idle, {{0, 30}, {0.9f, 38}, {1.8f, 30}, {2.7f, 38}, {3.6f, 30}});
    joints.Blink(idle, 2.3f);
    joints.SwayTail(idle, 3.6f);
}

// It starts at the landing, so the squash comes first.
void AddJump(Animator& animator, const Joints& joints) {
    auto& jump = animator.AddState("Jump", 0.6f);
    jump.Euler(joints.cat, {{0, {0, kAway, 0}}});
    jump.Squash(joints.body,
                {{0, {1.26f, 0.68f, 1.26f}}, {0.13f, {0.88f, 1.18f, 0.88f}, Ease::OutQuad}, {0.34f, Vec3(1)}});
    jump.Euler(joints.head, {{0, {-4, 0, 0}}, {0.16f, {14, 0, 0}}, {0.5f, {4, 0, 0}}});
    // The arms finish at 80 degrees, the angle at which "Hold" begins.
    joints.RaiseArms(jump, {{0, 35}, {0.16f, 115, Ease::OutQuad}, {0.6f, 80}});
    for (Node* foot : {&joints.leftFoot, &joints.rightFoot}) {
        jump.Euler(*foot, {{0, {}}, {0.15f, {-55, 0, 0}}, {0.5f, {10, 0, 0}}});
    }
    jump.Euler(joints.tail, {{0, {0, 0, 14}}, {0.18f, {20, 0, -32}}, {0.5f, {0, 0, 16}}});
}

// A slide with the arms out, leaning to the side that "Blend" says.
void AddHold(Animator& animator, const Joints& joints) {
    auto& hold = animator.AddState("Hold", 0.9f).Looping();
    // The half turn goes on the cat's node, which leaves the body's own angles free for the
    // function below.
    hold.Euler(joints.cat, {{0, {0, kAway, 0}}}).Euler(joints.body, {{0, {}}});
    // This runs after AddHold has returned, so it holds the body node and the animator themselves
    // and not the Joints, which is gone by then.
    hold.Drive([&animator, &body = joints.body](float time) {
        // Turns 0..1 into -1..1: 0.5 stays straight, and 0.25 gives -0.5, a turn of -19 degrees.
        const float side = animator.GetFloat("Blend") * 2 - 1;
        // The sine makes one full swing of 7 degrees to each side in 0.9 seconds, so it meets
        // itself where the state loops.
        body.SetLocalEuler({-8, 38 * side, 7 * std::sin(time / 0.9f * 2 * kPi)});
    });
    hold.Squash(joints.body, {{0, {1.06f, 0.92f, 1.06f}}});
    joints.RaiseArms(hold, {{0, 80}, {0.45f, 100}, {0.9f, 80}});
    joints.SwayTail(hold, 0.9f);
}

void AddEnd(Animator& animator, const Joints& joints) {
    constexpr Vec3 kCrouch{1.14f, 0.84f, 1.14f};
    constexpr Vec3 kStretch{0.94f, 1.08f, 0.94f};
    auto& end = animator.AddState("End", 1.3f).Looping();
    // Two hops, 0.65 seconds apart. Rising slows towards the top and falling speeds up, as under
    // gravity. The body is on the ground from 0.6 to 0.7 and from 1.25 round to 0.05, which is
    // when the squash below reaches its crouch.
    end.Position(joints.body, {{0.05f, {}},
                               {0.33f, {0, 0.26f, 0}, Ease::OutQuad},
                               {0.6f, {}, Ease::InQuad},
                               {0.7f, {}},
                               {0.98f, {0, 0.26f, 0}, Ease::OutQuad},
                               {1.25f, {}, Ease::InQuad}});
    end.Squash(joints.body, {{0, kCrouch},
                             {0.17f, kStretch},
                             {0.55f, Vec3(1)},
                             {0.65f, kCrouch},
                             {0.82f, kStretch},
                             {1.2f, Vec3(1)},
                             {1.3f, kCrouch}});
    end.Euler(joints.head, {{0, {6, 0, 0}}, {0.33f, {12, 8, 9}}, {0.98f, {12, -8, -9}}, {1.3f, {6, 0, 0}}});
    joints.RaiseArms(end, {{0, 55}, {0.3f, 122}, {0.65f, 55}, {0.95f, 122}, {1.3f, 55}});
    joints.SwayTail(end, 1.3f);
}

void AddShop(Animator& animator, const Joints& joints) {
    auto& shop = animator.AddState("Shop", 2.8f).Looping();
    shop.Roll(joints.body, {{0, -3}, {1.4f, 3}, {2.8f, -3}});
    shop.Euler(joints.head, {{0, {6, -8, 5}}, {1.4f, {6, 8, -5}}, {2.8f, {6, -8, 5}}});
    // RaiseArms would move the arms alike, but here they tip like a balance: one is 95 degrees out
    // while the other is at 62.
    shop.Roll(joints.leftArm, {{0, -95}, {1.4f, -62}, {2.8f, -95}})
        .Roll(joints.rightArm, {{0, 62}, {1.4f, 95}, {2.8f, 62}});
    joints.Blink(shop, 1.9f);
    joints.SwayTail(shop, 2.8f);
}

}  // namespace

MaterialPtr MakeFurMaterial() {
    MaterialPtr material = Material::Toon();
    material->SetFloat("Gloss", 0.08f);
    return material;
}

Animator& AddCatModel(Node& parent, std::string_view catName, const MaterialPtr& material) {
    Node& cat = parent.AddChild("Cat");
    // The lease owns the meshes and sits on the cat's node, so this reference stays good while the
    // parts are put together.
    const auto& meshes = *cat.Add<MeshLease>(CatMeshes::Of(FindCatLook(catName))).meshes;
    const Joints joints = Assemble(cat, meshes, material);
    auto& animator = cat.Add<Animator>();
    // "Idle" has to stay first, as the header promises.
    for (const auto addState : {AddIdle, AddJump, AddHold, AddEnd, AddShop}) addState(animator, joints);
    return animator;
}

}  // namespace qv
