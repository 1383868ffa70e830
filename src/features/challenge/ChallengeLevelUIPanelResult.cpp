/*
 * Pays for a finished challenge run and leaves the result view. ShowResult works out the gold
 * through RewardsData, and a plain claim or a rewarded video leads to TakeGold. There the gold is
 * credited at once; the flying coins are for show, and their arrival calls UIPanelOver. A
 * third-tier result stops at the grand prize first and waits for GetButtonClick. Both ways out end
 * in LeaveResult, which switches challenge mode off.
 */
#include "features/challenge/ChallengeLevelUIPanel.h"
#include "features/challenge/ChallengeTiers.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/controller/BaseGameController.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/GoldGrant.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

using Challenge = ChallengeLevelUIPanel;
using Vantelo::Kv::GameManager;
using Vantelo::Kv::LoadingUIPanel;

constexpr const char* kDoubleVideo = "AdChalllengeDouble";

void Challenge::ShowResult(int count) {
    AnalyticsUtility::Track_DailyChallenge_End(star, count);
    AnalyticsUtility::Track_DailyChallenge_Open("settle");
    AnalyticsUtility::Track_Ads_Show(kDoubleVideo);
    ProgressAnimatorTwo(count, star);
    // Has to run before the lines below, which read goldNumber.
    RewardsData();
    goldShowText->text = std::to_string(goldNumber);
    SetActive({goGoldShowText, getNormalButton->node(), getDounleButton->node()}, goldNumber != 0);
    SetActive({goNoGold, overCloseButton->node()}, goldNumber == 0);
}

// Adds up the tiers that are reached for the first time today. They count as paid from this moment.
void Challenge::RewardsData() {
    GameCacheData& cache = *GameCacheData::Instance;
    // A negative stored count is taken as none paid, since it serves as the first row to add.
    const int paid = std::max(cache.ChallengeLevelRewardNumber.Get(), 0);
    rewardType = ChallengeTiers::Reached(star);
    // With three rows in the table this equals the tier reached. If one tier is paid and the run
    // has 9 stars, rows 1 and 2 are added and 3 is stored; another run with 9 stars then finds
    // nothing to add.
    const auto rowsReached = std::ssize(cache.challengeLevelDatas) - ChallengeTiers::kCount + rewardType;
    goldNumber = 0;
    if (rewardType == 0) return;
    for (int row = paid; row < rowsReached; ++row) goldNumber += cache.challengeLevelDatas[row].goldNumber;
    if (paid < rewardType) cache.ChallengeLevelRewardNumber = rewardType;
}

void Challenge::GetNormalButtonClick() { TakeGold(false); }

void Challenge::GetDounleButtonClick() {
    AdvertisingVideoController::Play({.adsType = kDoubleVideo,
                                      .scene = RewardADScene::Challenge_Level,
                                      .rewarded = {this, [this] { PlayVideoEndRewards(); }},
                                      .notReady = {this, [this] { FilailTapEnd(); }}});
}

void Challenge::PlayVideoEndRewards() { TakeGold(true); }

void Challenge::FilailTapEnd() { RestartNotice(goEndTips); }

void Challenge::TakeGold(bool isDouble) {
    // The flag is spent by the first claim, so a tap and a video reward cannot both pay for one
    // result.
    if (!std::exchange(isRewrd, false)) return;
    // Taken away with the gold, since a tap on either could do nothing more while the coins fly.
    SetActive({getNormalButton->node(), getDounleButton->node()}, false);
    const int gold = goldNumber * (isDouble ? 2 : 1);
    // Credited before any animation, so the payment does not depend on the coins landing.
    if (gold != 0) CreditGold(gold, "Challenge", isDouble);
    // Tiers one and two send their coins off now. Tier three goes on to the grand prize, whose
    // coins wait for getButton.
    if (rewardType < ChallengeTiers::kCount) {
        return TokenMoveAnimator(goldNumber, rewardType == 1 ? *rewardOneRect : *rewardTwoRect, isDouble);
    }
    isGetDouble = isDouble;
    goGetText->text = Utilitys::Format("X{0}", gold);
    getImage->sprite = isDouble ? spriteDuoble : spriteOne;
    goGet->SetActive(true);
}

void Challenge::GetButtonClick() {
    if (std::exchange(isRewrdGet, false)) TokenMoveAnimator(goldNumber, *startGold, isGetDouble);
}

// The result view is left when the coins arrive.
void Challenge::TokenMoveAnimator(int tokenNumber, const Node& start, bool isDouble) {
    // With nothing to fly, the view is left at once. The amount serves for this test and is not
    // passed to the animation.
    if (tokenNumber <= 0) return UIPanelOver(isDouble);
    // Kept for the arrival callback, which takes no arguments.
    isNewDouble = isDouble;
    UIRoot().GetTokensUIPanel()->ChallengeLevelGoldAnimator({UIRoot().GetPosition(start.Position()), 0},
                                                            {this, [this] { ChallengeLevelGoldAnimatorEnd(); }});
}

void Challenge::ChallengeLevelGoldAnimatorEnd() { UIPanelOver(isNewDouble); }

void Challenge::UIPanelOver(bool isDouble) {
    AnalyticsUtility::Track_DailyChallenge_Close(star, isDouble ? "Double" : "Get");
    AnalyticsUtility::GameMode("Normal");
    LeaveResult();
}

void Challenge::OverCloseButtonClick() {
    Time::SetScale(1);
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Fail");
    LeaveResult();
    AnalyticsUtility::GameMode("Normal");
}

void Challenge::LeaveResult() {
    GameCacheData& cache = *GameCacheData::Instance;
    // Reset before the early return, so it also happens when the result lies over the settlement.
    cache.ChallengeLevelPattern = 0;
    goGet->SetActive(false);
    Hide();
    // The settlement leads back to the former song by itself.
    if (showType == 1) return;

    LoadingUIPanel::Instance->Show(false);
    // Comes before Track_Level_In, which is given the song from the cache.
    cache.SetPlayMusic(cache.LastNameID.Get());
    cache.playLevelType = "challengeend";
    AnalyticsUtility::Track_Level_In(cache.PlayerPlayMusicID(), GameManager::IsInstallDay(), "challengeend", "Normal");
    BaseGameController::theCtrl->GoNextLevel();
}

}  // namespace qv
