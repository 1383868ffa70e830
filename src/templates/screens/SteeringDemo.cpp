/*
 * Builds a looping scene in which a cat hops along pads while a finger slides beneath it. The
 * setup function creates the nodes once and stores them in a Demo, and an Animator then calls Pose
 * with the time in the loop. Pose works out each position from that time alone and keeps nothing
 * between calls, so the loop can restart or skip frames freely.
 */
#include "templates/screens/SteeringDemo.h"

#include <array>

#include "templates/kit/Kit.h"

namespace qv {
namespace {

constexpr float kHopSeconds = 0.9f;
constexpr float kLaneWidth = 220;
constexpr float kGround = -90;   // Where the cat lands.
constexpr float kHorizon = 620;  // Where the track would vanish.
constexpr float kSliderY = -280;
constexpr std::array kLanes{-1.f, 1.f, 0.f, 1.f, -1.f, 0.f};
constexpr int kPadsInView = 4;

// Wraps round the six lanes, so pads beyond the end of the loop already stand where its start
// needs them. `hop` must not be negative, as the modulo is unsigned. Hop 7 gives lane 1, or x =
// 220.
float LaneX(int hop) { return kLanes[hop % kLanes.size()] * kLaneWidth; }

// The nodes that move, and where each stands at a moment of the loop.
struct Demo {
    std::array<Ref<Node>, kPadsInView> pads;  // From the one that the cat last left.
    Ref<Node> ripple, tether, cat, finger;

    // Splits time into a whole hop and a phase from 0 to 1. At 2.25 s, hop is 2 and phase 0.5.
    // When the hop number steps up, each pad node takes over the place of the one in front of it,
    // so four nodes make an endless track without a visible jump.
    void Pose(float seconds) const {
        const int hop = static_cast<int>(seconds / kHopSeconds);
        const float phase = seconds / kHopSeconds - hop;
        for (int i = 0; i < kPadsInView; ++i) PlacePad(*pads[i], LaneX(hop + i), i - phase);
        ripple->SetLocalScale(Vec3(1, 0.45f, 1) * (0.6f + 2.4f * phase)).SetOpacity(Clamp01(1 - 2 * phase));

        // The finger gets there a little before the cat comes down.
        const float x = Lerp(LaneX(hop), LaneX(hop + 1), Evaluate(Ease::InOutSine, InverseLerp(0.08f, 0.8f, phase)));
        // Landing makes the cat 1.2 wide and 0.8 tall, which wears off by phase 0.14. In mid-air
        // the sine term stretches it instead, to 0.94 by 1.06.
        const float squash = 0.2f * Clamp01(1 - phase / 0.14f) - 0.06f * std::sin(kPi * phase);
        cat->SetAnchoredPosition({x, kGround + 4 * phase * (1 - phase) * 150})
            .SetLocalScale({1 + squash, 1 - squash, 1});
        tether->SetAnchoredPosition({x, kSliderY});
        finger->SetAnchoredPosition({x, kSliderY});
    }

    // `ahead` counts hops from the cat.
    static void PlacePad(Node& pad, float x, float ahead) {
        // Size falls with distance, and x and y follow the same scale, so the lanes draw together
        // towards the horizon. One hop ahead, scale is about 0.70 and y about 120. Pads behind the
        // cat keep full size and slide down. They fade out between 0.2 and 0.7 hops behind, and
        // fade in between 3 and 2.3 hops ahead, so a node is invisible when it changes places.
        const float scale = 1 / (1 + 0.42f * std::max(ahead, 0.f));
        const float y = ahead > 0 ? Lerp(kHorizon, kGround, scale) : kGround + 150 * ahead;
        pad.SetAnchoredPosition({x * scale, y}).SetLocalScale(scale);
        pad.SetOpacity(
            std::min(InverseLerp(-0.7f, -0.2f, ahead), InverseLerp(kPadsInView - 1, kPadsInView - 1.7f, ahead)));
    }
};

}  // namespace

Node& AddSteeringDemo(Node& parent, Vec2 at) {
    Image& ground = kit::Panel(parent, "steeringDemo", Color::White(), at, {820, 880}, 48);
    ground.gradient = {Color::Hex(0x8a2fa8), Color::Hex(0x1c0b48)};
    Node& stage = ground.node();
    kit::Glow(stage, kit::kPink.WithAlpha(0.7f), {0, 220}, 440);
    kit::Sparkles(stage, {0, 280}, {700, 240});

    Demo demo;
    // The farthest pad is added first, so that nearer ones come later among the stage's children.
    for (int i = kPadsInView - 1; i >= 0; --i)
        demo.pads[i] = kit::Picture(stage, "pad", "Art/screens/pad.png", {}, {260, 140}).node();
    demo.ripple = kit::Ring(*demo.pads[0], "ripple", Color::White(), {0, 14}, 160).node();

    kit::Panel(stage, "slider", Color::White(0.22f), {0, kSliderY}, {2 * kLaneWidth + 100, 36}, 18);
    kit::Icon(stage, "left", "back", {-kLaneWidth - 105, kSliderY}, 72);
    kit::Icon(stage, "right", "next", {kLaneWidth + 105, kSliderY}, 72);
    demo.tether = stage.AddChild("tether");
    for (const float y : {66.f, 96.f, 126.f}) kit::Disc(*demo.tether, "dot", kit::kGold.WithAlpha(0.8f), {0, y}, 14);
    // The pivot is at the feet, so squashing keeps them on the pad.
    demo.cat = kit::Picture(stage, "cat", "Art/screens/cat_cheering.png", {}, {232, 260}).node().SetPivot({0.5f, 0});
    demo.finger = stage.AddChild("finger");
    kit::Glow(*demo.finger, kit::kGold, {}, 190);
    kit::Disc(*demo.finger, "touch", kit::kGold, {}, 72);
    kit::Icon(*demo.finger, "hand", "hand", {20, -72}, 170);

    const float loopSeconds = kHopSeconds * kLanes.size();
    // The lambda takes its own copy of the refs, so all of them must be set before this line.
    stage.Add<Animator>().AddState("Steer", loopSeconds).Drive([demo](float seconds) { demo.Pose(seconds); }).Looping();
    return stage;
}

}  // namespace qv
