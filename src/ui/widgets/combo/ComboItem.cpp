/*
 * Runs a pop-up in two stages: Show makes it grow and rise, and the end of that move starts
 * FadeAway. When the fade ends, the item hands itself back to its panel.
 */
#include "ui/widgets/combo/ComboItem.h"

#include "platform/motion/Tween.h"
#include "ui/widgets/combo/ComboUIPanel.h"

namespace qv {

void ComboItem::Show(ComboUIPanel& panel, Vec2 point, Sprite sprite) {
    comboUIPanel = panel;
    head->sprite = std::move(sprite);
    // A reused item comes back with its alpha at 0 and its scale at the panel's `scale`, so both
    // are reset here.
    head->color = Color::White();
    node().SetLocalScale(0).SetLocalPosition({point, 0}).SetActive(true);

    Tween::Scale(node(), 1, panel.times).Eased(Ease::OutQuad);
    Tween::Move(node(), {point.x, point.y + panel.height, 0}, panel.times)
        .Eased(panel.animationCurve)
        .OnComplete([this] { FadeAway(); });
}

void ComboItem::FadeAway() {
    const ComboUIPanel& panel = *comboUIPanel;
    Tween::Move(node(), node().LocalPosition() + Vec3(0, panel.heightTwo, 0), panel.timesTwo).Eased(Ease::OutQuad);
    Tween::Scale(node(), panel.scale, panel.timesTwo).Eased(Ease::OutQuad);
    Tween::Value(this, 1, 0, panel.timesTwo, [this](float alpha) { head->color.a = alpha; })
        .Eased(Ease::OutQuad)
        .OnComplete([this] { comboUIPanel->RecoveryPool(*this); });
}

}  // namespace qv
