#include "templates/track/FlyingPickUp.h"

#include "platform/widgets/CanvasParticles.h"
#include "run/effects/SkillEffectAnimator.h"
#include "run/effects/SkillEffectItem.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/Place.h"

namespace qv {
namespace {

// The coin keeps its gold, and its glitter takes a colour of the theme.
SkillEffectColor FlightColors(const Place& place) {
    const auto& [one, two] = place.themes;
    constexpr Color kCoin = Color::White();
    return {kCoin, one.accent, kCoin, two.accent, kCoin, one.neon, kCoin, two.neon};
}

CanvasParticles& AddGlitter(Node& item) {
    CanvasParticles& glitter = kit::Sparkles(item, {}, {70, 70});
    glitter.rate = 45;
    glitter.life = {0.2f, 0.35f};
    glitter.size = {30, 56};
    // They move with the coin, so they are thrown back the way it came.
    glitter.angle = {235, 275};
    glitter.speed = {350, 650};
    return glitter;
}

void BuildFlyingPickUp(Node& root) {
    root.name = "SkillEffectItemRoot";
    auto& flight = root.Add<SkillEffectItemRoot>();
    flight.easeType = Ease::OutSine;
    for (const Place* place : kPlaces) flight.pickable.push_back(FlightColors(*place));
    flight.item = root.AddChild("item").Add<SkillEffectItem>();
    flight.item->goParticleSystem = AddGlitter(flight.item->node());
    flight.item->goItem = kit::Icon(flight.item->node(), "goItem", "coin", {}, 72);
    // It is taken under the cat, and shows itself once it is clear of the face.
    kit::SpringIn(flight.item->goItem->node(), 0.07f);
    kit::FadeIn(flight.item->goParticleSystem->node(), 0.07f);
}

}  // namespace

void BuildSkillEffectAnimator(Node& root) {
    kit::Screen(root, "SkillEffectAnimator");
    root.Add<SkillEffectAnimator>().goItem = BuildFlyingPickUp;
}

}  // namespace qv
