/*
 * Gives nodes their movement, sound and particles. Entrances run once on an unscaled animator,
 * while the idle effects loop on an ordinary one. Every call adds an animator with a single state,
 * and two effects that drive the same property of one node would fight over it; put one of them on
 * a group round the node instead.
 */
#include "platform/widgets/CanvasParticles.h"
#include "shell/state/GameCacheData.h"
#include "templates/kit/Kit.h"

namespace qv::kit {
namespace {

// Each effect has an animator of its own, so that several can share a node.
AnimatorState& Effect(Node& node, std::string name, float seconds) {
    return node.Add<Animator>().AddState(std::move(name), seconds);
}

// An entrance plays out even while the game's clock stands still, as it does under an advertisement.
AnimatorState& Entrance(Node& node, std::string name, float seconds) {
    auto& animator = node.Add<Animator>();
    animator.unscaled = true;
    return animator.AddState(std::move(name), seconds);
}

}  // namespace

// What comes in is never wholly invisible unless it is delayed, so that it can be pressed from its first frame.
Node& SpringIn(Node& node, float delay) {
    // With a delay of 0.25 the scale leaves 0.7 at 0.25 and reaches 1 at 0.59 seconds, a little
    // past it on the way because of OutBack. The fade has an animator of its own and is over
    // sooner, at 0.41.
    Entrance(node, "SpringIn", delay + 0.34f).Scale(node, {{delay, 0.7f}, {delay + 0.34f, 1, Ease::OutBack}});
    return FadeIn(node, delay);
}

Node& FadeIn(Node& node, float delay) {
    Entrance(node, "FadeIn", delay + 0.16f).Opacity(node, {{delay, delay > 0 ? 0 : 0.2f}, {delay + 0.16f, 1}});
    return node;
}

// `from` is an offset from the node's own place, so the node ends where it was laid out.
Node& SlideIn(Node& node, Vec2 from, float delay) {
    Entrance(node, "SlideIn", delay + 0.36f).Offset(node, {{delay, {from, 0}}, {delay + 0.36f, {}, Ease::OutCubic}});
    return FadeIn(node, delay);
}

Node& Pulse(Node& node, float peak, float seconds) {
    // The first and last keys are equal here and in Bob, so the loop has no jump.
    Effect(node, "Pulse", seconds).Scale(node, {{0, 1}, {seconds / 2, peak}, {seconds, 1}}).Looping();
    return node;
}

Node& Bob(Node& node, float height, float seconds) {
    Effect(node, "Bob", seconds).Offset(node, {{0, {}}, {seconds / 2, {0, height, 0}}, {seconds, {}}}).Looping();
    return node;
}

// Rests for the first 1.5 of its 2.2 seconds, then swings to 9, -9 and 4.5 degrees by default and
// comes back to 0.
Node& Wiggle(Node& node, float degrees) {
    Effect(node, "Wiggle", 2.2f)
        .Roll(node, {{1.5f, 0}, {1.62f, degrees}, {1.78f, -degrees}, {1.94f, degrees / 2}, {2.1f, 0}})
        .Looping();
    return node;
}

Node& Spin(Node& node, float secondsPerTurn) {
    // A full turn ends at the angle it began with, and the linear ease keeps the speed even across
    // the seam.
    Effect(node, "Spin", secondsPerTurn).Roll(node, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}).Looping();
    return node;
}

void Play(AudioSource& source) {
    if (GameCacheData::Instance->SoundSwitch()) source.Play();
}

Node& SoundOnShow(Node& node, const std::string& sound) {
    // The source is a child of the node. The setting is read each time the event fires, so a
    // change of it counts from the next showing.
    Effect(node, "Sound", 0.1f).At(0, [&source = Sound(node, "sound", sound)] { Play(source); });
    return node;
}

CanvasParticles& Confetti(Node& parent, std::string name, Vec2 at) {
    auto& confetti = Group(parent, std::move(name), at, {240, 40}).Add<CanvasParticles>();
    confetti.sprite = Sprite::Load("Art/kit/confetti.png");
    confetti.size = {20, 34};
    confetti.colors = {kPink, kCyan, kGold, Color::Hex(0x7dffb8), Color::White()};
    confetti.burst = 90;
    confetti.life = {1.8f, 3.2f};
    confetti.speed = {500, 2100};
    // A fan that opens upwards, 15 degrees short of level on both sides; gravity then brings the
    // pieces down.
    confetti.angle = {15, 165};
    confetti.gravity = {0, -900};
    confetti.drag = 2.4f;
    confetti.flutter = true;
    return confetti;
}

CanvasParticles& Sparkles(Node& parent, Vec2 at, Vec2 area) {
    auto& sparkles = Group(parent, "sparkles", at, area).Add<CanvasParticles>();
    sparkles.sprite = Sprite::Load("Art/kit/sparkle.png");
    sparkles.colors = {Color::White(), Color::Hex(0xffe9a0)};
    // The burst fills the area at once. After it, 7 new glints a second that live about a second
    // each keep some 7 on show.
    sparkles.burst = 3;
    sparkles.rate = 7;
    sparkles.life = {0.7f, 1.3f};
    sparkles.size = {26, 60};
    sparkles.speed = {0, 24};
    sparkles.spin = {-40, 40};
    sparkles.twinkle = true;
    return sparkles;
}

}  // namespace qv::kit
