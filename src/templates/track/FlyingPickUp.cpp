#include "templates/track/FlyingPickUp.h"

#include "platform/widgets/CanvasParticles.h"
#include "run/effects/SkillEffectAnimator.h"
#include "run/effects/SkillEffectItem.h"
#include "templates/kit/Kit.h"

namespace qv {
namespace {

void BuildFlyingPickUp(Node& root) {
    root.name = "SkillEffectItemRoot";
    auto& flight = root.Add<SkillEffectItemRoot>();
    flight.pickable.resize(3);
    flight.item = root.AddChild("item").Add<SkillEffectItem>();
    flight.item->goParticleSystem = kit::Sparkles(flight.item->node(), {}, {80, 80});
    flight.item->goItem = kit::Icon(flight.item->node(), "goItem", "coin", {}, 72);
}

}  // namespace

void BuildSkillEffectAnimator(Node& root) {
    kit::Screen(root, "SkillEffectAnimator");
    root.Add<SkillEffectAnimator>().goItem = BuildFlyingPickUp;
}

}  // namespace qv
