/*
 * Leads the player through the tutorial's steps. A step first raises goBG to hold off presses,
 * then brings in its panel, and lowers goBG when the tween ends. LeadTo puts a wait and the
 * cutting of a hole before that, chained through callbacks.
 */
#include "ui/widgets/guide/GuideMask.h"

#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"

namespace qv {
namespace {

constexpr float kTargetOffset = -25;

}  // namespace

void GuideMask::OnCreate() {
    Instance = this;
    _canvas = node().Get<Canvas>();
}

void GuideMask::OnStart() {
    goGuideSixButton->onClick.Add(this, [this] { GuideOverClick(); });
}

void GuideMask::IsStart() {
    SetActive({goGuideOne, goGuideTwo, goGuideThree, goGuideFour, goGuideFive, goGuideSix, goGuideHand}, false);
}

void GuideMask::HoldOff() {
    ShowBG();
    goGuideHand->SetActive(false);
}

void GuideMask::ShowStep(Node& panel) {
    HoldOff();
    panel.SetOpacity(0).SetActive(true);
    Tween::Fade(panel, 1, tiemNumber).Eased(Ease::OutQuad).OnComplete([this] { ShowGuideHand(); });
}

void GuideMask::ShowGuideHand() {
    // The hand goes to `vec`, so the hole for this step's target has to be cut before.
    goGuideHand->SetAnchoredPosition(vec).SetActive(true);
    goBG->SetActive(false);
}

void GuideMask::LeadTo(Ref<Node> target, Ref<Node> panel) {
    HoldOff();
    Tween::After(this, tiemNumber, [this, target, panel] {
        CreateCircleMaskoffset(target, kTargetOffset, {this, [this, panel] { ShowStep(*panel); }});
    });
}

void GuideMask::ShowGuideSix() {
    HoldOff();
    goGuideSix->SetActive(true);
    Tween::Scale(goGuideSixAnimator->SetLocalScale(0), 1, tiemNumber).Eased(Ease::OutQuad).OnComplete([this] {
        goBG->SetActive(false);
    });
}

void GuideMask::MusicGuide() {
    goGuideHand->SetAnchoredPosition(vec).SetActive(true);
    Tween::Fade(goGuideFive->SetOpacity(0), 1, tiemNumber).Eased(Ease::OutQuad);
}

void GuideMask::HideGuide() {
    // The overlay is switched off but kept. goBG stays up afterwards, until a following step
    // lowers it.
    if (guide) guide->SetActive(false);
    HoldOff();
}

void GuideMask::GuideOver() {
    // This has to come before ShowGuideSix, since it hides the closing panel too.
    IsStart();
    HideGuide();
    ShowGuideSix();
}

void GuideMask::GuideOverClick() {
    SetActive({goGuideSix, goBG}, false);
    CloseGuideMask();
}

}  // namespace qv
