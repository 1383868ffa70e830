/*
 * Shows how far the player has come towards a cat, and offers it once the saved steps are
 * complete. Show picks between the two states. A video either adds a step, whose animation may end
 * in the offer, or unlocks the cat. Leaving goes through NoThanksClick, which covers the change
 * with the loading page and hands over to the settlement panel.
 */
#include "features/progress/NewSkinUIPanel.h"

#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "features/unlocking/RoleDisplay.h"
#include "features/unlocking/RoleListing.h"
#include "platform/graphics/Material.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "texts/shop.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

// The cast keeps the fraction; dividing whole numbers would give 0 until the last step.
static float ShareOf(int steps) { return static_cast<float>(steps) / kRoleProgressSteps; }

void NewSkinUIPanel::OnCreate() {
    BindClick(unLock, this, &NewSkinUIPanel::UnLockButtonClick);
    BindClick(adButton, this, &NewSkinUIPanel::AdButtonClick);
    BindClick(noThanks, this, &NewSkinUIPanel::Decline);
    BindClick(nextLevelButton, this, &NewSkinUIPanel::NoThanksClick);
}

void NewSkinUIPanel::Show(const RoleAssets& role) {
    roleAssets = &role;
    SetActive({goTapAd, goTapUnLock}, false);
    // Hides the parts of both states, since OfferUnlock and ShowProgress switch on just their own.
    HideButton();
    SettlementShow(role.SettlementId);

    node().SetActive(true);
    GameCacheData& cache = *GameCacheData::Instance;
    cache.ShowBanner("AdSettle", cache.PlayerPlayMusicID());
    node().MoveToFront();

    const bool isFull = Steps() >= kRoleProgressSteps;
    // Holds the picture at full even if more steps than needed are saved.
    Fill(isFull ? 1 : ShareOf(Steps()));
    isFull ? OfferUnlock() : ShowProgress();
    AnalyticsUtility::Track_Ads_Show(isFull ? "AdSkinReward" : "AdSkinRate");
    ShowBonus();
}

void NewSkinUIPanel::Hide() { node().SetActive(false); }

// Reads the saved count on each call, so a step just added is seen at once.
int NewSkinUIPanel::Steps() const { return Belonging(*roleAssets).GamesPlayed(); }

void NewSkinUIPanel::HideButton() {
    SetActive({unLock->node(), noThanks->node(), adButton->node(), nextLevelButton->node(), roleProgressText->node(),
               goEarning, goReady},
              false);
}

// Ids count from 1, so id 3 means entry 2. An id outside the material list makes at() throw.
void NewSkinUIPanel::SettlementShow(int index) {
    ShowOnly(settlementLsit, index - 1);
    roleMaterial = settlementMaterial.at(index - 1).allMaterial;
}

void NewSkinUIPanel::ShowProgress() {
    SetActive({nextLevelButton->node(), adButton->node(), roleProgressText->node(), goEarning}, true);
    ShowPercent(Steps());
}

void NewSkinUIPanel::ShowPercent(int steps) {
    // Multiplying first keeps the percentage in whole numbers. If four steps were needed, one
    // would give 100 / 4 = 25, while dividing first would give 0.
    roleProgressText->text = Utilitys::Format("{0}%", steps * 100 / kRoleProgressSteps);
}

void NewSkinUIPanel::ShowBonus() {
    const AttributeType bonus = roleAssets->RoleAttributeType;
    goSkill->SetActive(bonus != AttributeType::None);
    // Every bonus but Hp takes the gold wording, even None, for which goSkill is hidden.
    cotentText->text = bonus == AttributeType::Hp
                           ? Utilitys::GetInfoById(Text::HeartBonusFormat, roleAssets->HP)
                           : Utilitys::GetInfoById(Text::GoldBonusFormat, BonusPercent(roleAssets->CoinPercent));
}

// Listeners get the same share as the materials, so what they draw can follow the picture through
// the animation.
void NewSkinUIPanel::Fill(float share) {
    for (const auto& material : roleMaterial) material->SetFloat("_Lerp", share);
    onFilled(share);
}

// Also reached from the end of the animation, so it has to put away the progress buttons itself.
void NewSkinUIPanel::OfferUnlock() {
    SetActive({adButton->node(), nextLevelButton->node(), goEarning}, false);
    SetActive({unLock->node(), noThanks->node(), goReady}, true);
    onReady();
}

// `value` is the count with the new step included: for 3, the picture fills from the share of 2 to
// that of 3. The percentage jumps to its new figure at once.
void NewSkinUIPanel::ProgressAnimator(int value) {
    ShowPercent(value);
    Tween::Value(this, ShareOf(value - 1), ShareOf(value), 0.5f, [this](float share) { Fill(share); })
        .Eased(Ease::OutQuad)
        .OnComplete([this] {
            if (Steps() >= kRoleProgressSteps) OfferUnlock();
        });
}

void NewSkinUIPanel::AdButtonClick() { RequestVideo("AdSkinRate", goTapAd, &NewSkinUIPanel::AddStep); }

void NewSkinUIPanel::UnLockButtonClick() { RequestVideo("AdSkinReward", goTapUnLock, &NewSkinUIPanel::UnlockRole); }

void NewSkinUIPanel::RequestVideo(const char* adsType, Node* notice, void (NewSkinUIPanel::*reward)()) {
    AdvertisingVideoController::Play({.adsType = adsType,
                                      .scene = RewardADScene::Settle_Skin,
                                      .rewarded = {this, [this, reward] { (this->*reward)(); }},
                                      .notReady = {this, [notice] { RestartNotice(notice); }}});
}

void NewSkinUIPanel::AddStep() {
    // Nothing brings this button back before the next Show, so each showing gives at most one
    // step.
    adButton->node().SetActive(false);
    // Saved before Steps() is read below, or the animation would replay the previous step.
    GameCacheData::Instance->SetRoleProgress(roleAssets->Name);
    ProgressAnimator(Steps());
}

void NewSkinUIPanel::UnlockRole() {
    constexpr PrizePage kPage{"Level"};
    const Belonging cat(*roleAssets);
    // This page's report counts the cats without the new one.
    cat.ReportWin(kPage);
    cat.Unlock();
    // A cat on trial stays on; the new one is then unlocked without being selected.
    if (!NewRoleOnTrialUIPanel::IsTrialCatInUse()) cat.Select(kPage);
    NoThanksClick();
}

// Marks the role entry with a red point, which leaving by the next-level button does not.
void NewSkinUIPanel::Decline() {
    NoThanksClick();
    GameCacheData::Instance->RoleUnlockRedPoint = 1;
}

void NewSkinUIPanel::NoThanksClick() {
    GameCacheData::Instance->HideBanner();
    Vantelo::Kv::LoadingUIPanel::Instance->Show(false);
    // Waiting a frame lets the loading page come up before this panel goes.
    StartRoutine(LeaveNextFrame());
}

Routine NewSkinUIPanel::LeaveNextFrame() {
    co_await NextFrame();
    Hide();
    UIRoot().GetSettlementUIPanel()->NextButtonCilck();
}

}  // namespace qv
