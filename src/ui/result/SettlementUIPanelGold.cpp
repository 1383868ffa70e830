/*
 * Runs the gold offer of the result screen, from the sweeping pointer to the payout. OfferGold
 * prepares the amounts and starts the sweep, and each move of the pointer works out the multiple
 * and the video's payout anew. Declining and watching the video both end in Pay, where isRewards
 * shuts out a second payout. When the coins have arrived, SkinUIPanelShow goes on to a cat or to
 * the next song.
 */
#include <fmt/core.h>

#include "features/progress/NewSkinUIPanel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdmobNative.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldGrant.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {
namespace {

constexpr float kSweepSeconds = 0.8f;

float GoldBonus(const RoleAssets* item) {
    return item && item->RoleAttributeType == AttributeType::Gold ? item->CoinPercent : 0;
}

}  // namespace

// The last band that starts at or before x wins, so kBands must stay sorted by `from`. At x = -100
// the starts -430, -331 and -203 have been passed, which gives 2. A limit belongs to the band on
// its right: 70 gives 2, not 5. Left of the first band, its multiple of 3 holds.
int SettlementUIPanel::MultipleAt(float x) {
    int found = kBands[0].multiple;
    for (const Band& band : kBands) {
        if (x >= band.from) found = band.multiple;
    }
    return found;
}

// Each bonus is cut to whole coins by itself. For 333 earned with 0.1 and 0.05, it is 333 + 33 +
// 16 = 382.
int SettlementUIPanel::PlainGold() const {
    const int earned = gameData.ScoreNoConver + gameData.Coin;
    return earned + static_cast<int>(roleGoldAddPercent * earned) + static_cast<int>(vehicleGoldAddPercent * earned);
}

void SettlementUIPanel::OfferGold() {
    // Both bonuses must be set before PlainGold is first called, here for the label and again in
    // MovePointer.
    roleGoldAddPercent = GoldBonus(GameCacheData::Instance->GetSelectedRoleAssets());
    vehicleGoldAddPercent = GoldBonus(GameCacheData::Instance->GetSelectedVehicleAssets());
    plainGoldText->text = fmt::format("+{}", PlainGold());
    goNewTips->SetActive(false);
    MovePointer(-kSweep);
    SweepWheel();
    StartRoutine(OfferDecline());
}

Routine SettlementUIPanel::OfferDecline() {
    noThanksButton->node().SetActive(false);
    co_await Seconds(1);
    noThanksButton->node().SetActive(true);
}

// One way takes 0.8 seconds, and the end of the way back calls this again, so the sweep goes on
// without end. Both old tweens are killed first, or two sweeps would pull at the pointer when the
// panel is opened again.
void SettlementUIPanel::SweepWheel() {
    const auto sweep = [this](float from) {
        return Tween::Value(this, from, -from, kSweepSeconds, [this](float x) { MovePointer(x); }).Eased(dotEase);
    };
    dtweenOne.Kill();
    dtweenTwo.Kill();
    dtweenOne =
        sweep(-kSweep).OnComplete([this, sweep] { dtweenTwo = sweep(kSweep).OnComplete([this] { SweepWheel(); }); });
}

void SettlementUIPanel::MovePointer(float x) {
    rewardsImage->SetAnchoredPosition({x, rewardsImage->AnchoredPosition().y});
    multiple = MultipleAt(x);
    multipleText->text = fmt::format("x{}", multiple);
    playGoldText->text = std::to_string(multiple * PlainGold());
}

void SettlementUIPanel::WheelPausePlay(bool isPlay) {
    // Either half of the sweep may be the running one, so both are told.
    for (const Tween& sweep : {dtweenOne, dtweenTwo}) isPlay ? sweep.Play() : sweep.Pause();
}

// After the payout this pauses instead, so a video that closes late cannot set the wheel going
// again.
void SettlementUIPanel::ResumeWheel() { WheelPausePlay(!isRewards); }

void SettlementUIPanel::NoThanksButtonClick() {
    if (!isRewards) Pay(PlainGold(), "Victory", false);
}

void SettlementUIPanel::Ad_ButtonClcik() {
    if (isRewards) return;
    WheelPausePlay(false);
    // Kept apart, since a video may report that it has closed, which sets the wheel going, before it reports its
    // reward.
    stoppedAt_ = rewardsImage->AnchoredPosition().x;
    const Callback<> resume{this, [this] { ResumeWheel(); }};
    AdvertisingVideoController::Play({.adsType = "AdSettleReward",
                                      .scene = RewardADScene::Unlock_Settle_Level,
                                      .rewarded = {this, [this] { PlayVideoAdRewards(); }},
                                      .notReady = {this, [this] { NewFilailTap(); }},
                                      .hidden = resume,
                                      .displayFailed = resume});
}

void SettlementUIPanel::PlayVideoAdRewards() {
    // Drops a reward that comes after the gold has been paid.
    if (isRewards) return;
    // Back to the multiple that is paid, where the wheel has swept on meanwhile.
    MovePointer(stoppedAt_);
    // MovePointer has just set `multiple` from the kept position. Stopped at 0, it is 5, so 382
    // plain gold pays 1910.
    Pay(multiple * PlainGold(), "VictoryReward", true);
    AnalyticsUtility::AppsFlyerTrack_CoinsGetdouble();
}

void SettlementUIPanel::NewFilailTap() {
    RestartNotice(goNewTips);
    ResumeWheel();
}

void SettlementUIPanel::Pay(int gold, const std::string& source, bool isMultiplied) {
    // Set before the coins start to fly, so taps in the meantime pay nothing.
    isRewards = true;
    WheelPausePlay(false);
    GrantGold({gold, source, isMultiplied, goGoldStartPosition, {this, [this] { SkinUIPanelShow(); }}});
}

// The coins have arrived: on to the cat that is being earned by playing, if one is left, or else to the next song.
void SettlementUIPanel::SkinUIPanelShow() {
    GameCacheData& cache = *GameCacheData::Instance;
    if (RoleAssets* role = cache.GetGameNumberRoleInfo()) {
        cache.SetRoleProgress(role->Name);
        // This panel is not hidden on this path, so the native ad has to be taken away separately.
        if (AdmobNative::Instance) AdmobNative::Instance->HideNativeAD();
        UIRoot().GetNewSkinUIPanel()->Show(*role);
    } else {
        Vantelo::Kv::LoadingUIPanel::Instance->Show(false);
        StartRoutine(LeaveNextFrame());
    }
    cache.isSettlement = false;
}

// The frame's wait lets the loading panel come up before NextButtonCilck hides this one and
// changes the level.
Routine SettlementUIPanel::LeaveNextFrame() {
    co_await NextFrame();
    NextButtonCilck();
}

}  // namespace qv
