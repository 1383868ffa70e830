/*
 * Offers gold for a rewarded video, up to a daily limit kept in the game cache. Init brings the
 * count up to date and decides whether to open; a watched video leads to the grant, which raises
 * the count and closes the panel. The currency bar's red point is put out when the last grant is
 * used.
 */
#include "ui/currency/GoldUIPanel.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "ui/currency/GoldGrant.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

void GoldUIPanel::OnStart() {
    BindClick(getButton, this, &GoldUIPanel::GetButtonClick);
    BindClick(closeButton, this, &GoldUIPanel::CloseButton);
    goldText->text = std::to_string(bd_const::GoldUINumber);
}

void GoldUIPanel::Init(bool isAuto) {
    GameCacheData& cache = *GameCacheData::Instance;
    // Higher over the result screen, to keep clear of its advertisement.
    goBG->SetAnchoredPosition({0, cache.isSettlement ? 235 : 60});
    goTips->SetActive(false);

    const std::string countedOn = cache.GoldAdUpDataTime;
    // The stored count belongs to the stamped day, so a former day's count is cleared before the
    // stamp moves to today. This has to come before the grants left are worked out.
    if (DayStamp::IsFormerDay(countedOn)) cache.GoldAdNumber = 0;
    if (!DayStamp::IsToday(countedOn)) cache.GoldAdUpDataTime = DayStamp::Today();

    // After 3 grants, 5 - 3 leaves 2; a count above the limit gives 0 rather than a negative
    // number on the badge.
    const int left = std::max(kGrantsPerDay - cache.GoldAdNumber, 0);
    if (left == 0 && isAuto) return;
    if (left > 0) AnalyticsUtility::Track_Ads_Show("AdCoin");
    ShowGrantsLeft(left);
    Show();
}

// On top, since a pop-up that was made later may be the one that asks for gold.
void GoldUIPanel::Show() {
    node().SetActive(true);
    node().MoveToFront();
}

void GoldUIPanel::Hide() { node().SetActive(false); }

void GoldUIPanel::ShowGrantsLeft(int left) {
    SetActive({getButton->node(), goRed}, left > 0);
    goSpent->SetActive(left <= 0);
    redText->text = std::to_string(left);
}

void GoldUIPanel::GetButtonClick() {
    AdvertisingVideoController::Play({.adsType = "AdCoin",
                                      .scene = RewardADScene::GoldUI,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { FilailTips(); }}});
}

void GoldUIPanel::FilailTips() { RestartNotice(goTips); }

void GoldUIPanel::PlayVideoRewards() {
    GrantGold({.amount = bd_const::GoldUINumber, .source = "Ad", .from = startVec});
    Hide();
    // The count rises before the subtraction: on the fifth grant it goes from 4 to 5, so 0 is left
    // and the red point goes out.
    const int left = kGrantsPerDay - ++GameCacheData::Instance->GoldAdNumber;
    if (left <= 0) UIRoot().GetTokensUIPanel()->RedPointShowHide(false);
    ShowGrantsLeft(left);
}

}  // namespace qv
