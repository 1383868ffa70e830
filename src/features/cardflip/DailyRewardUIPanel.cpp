/*
 * Runs one opening of the card flip. Showing it resets the cards, fills the prize pools and leaves
 * every card open to a press. Each card reports back when it is taken; the first report deals
 * prizes to the others, and each one short of the last locks the board and offers a video. A
 * watched video unlocks the board for one more pick, until all the cards are gone and closing is
 * what remains.
 */
#include "features/cardflip/DailyRewardUIPanel.h"

#include "features/cardflip/NewRewardItem.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {

void DailyRewardUIPanel::OnCreate() {
    BindClick(playVideoButton, this, &DailyRewardUIPanel::PlayVideoButtonClick);
    BindClick(closeButton, this, &DailyRewardUIPanel::Hide);
}

void DailyRewardUIPanel::Show(bool isAuto) {
    GameCacheData& cache = *GameCacheData::Instance;
    // The parameter hides the member of the same name. Hide reads the member later to decide
    // whether the next automatic panel follows.
    this->isAuto = isAuto;
    SetActive({goTimer, goTap, playVideoButton->node(), closeButton->node(), OverText->node()}, false);
    SetActive({node(), goText}, true);
    AnalyticsUtility::Track_Ads_Show(kAdsType);
    cache.ShowBanner("Other", cache.PlayerPlayMusicID());

    for (const auto& card : goList) card->Init(this);
    startAnimator->Play("In");
    // The pools must be full before a card can be pressed, because the first press draws from them
    // at once.
    RewradData();
    isStart = true;
    rewardNumber = 0;
    AnalyticsUtility::Track_Flop_Page_Open(rewardNumber);
    if (isAuto) cache.SetDailyRewardSumNumber(cache.PlayLevelNumber);
    preview->Open();
}

void DailyRewardUIPanel::Hide() {
    preview->Close();
    node().SetActive(false);
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

int DailyRewardUIPanel::UpdateRewardNumber() {
    // With nine cards, the ninth ends here: no video is offered and the close button comes up.
    if (++rewardNumber >= playNumber) {
        SetActive({playVideoButton->node(), goText}, false);
        SetActive({closeButton->node(), OverText->node()}, true);
        return rewardNumber;
    }
    for (const auto& card : goList) {
        // Deals once in an opening, after the first card. That card has set IsReward before it
        // reports, so it keeps its own prize and the other eight get theirs.
        if (isStart && !card->IsReward) card->SetRewardData(LastRewardData());
        card->IsUnlock = false;
    }
    isStart = false;
    StartRoutine(OfferAnother());
    AnalyticsUtility::Track_Flop_Page_Open(rewardNumber);
    return rewardNumber;
}

Routine DailyRewardUIPanel::OfferAnother() {
    co_await Seconds(0.2f);
    // After the first of nine cards this reads X8.
    numberText->text = Utilitys::Format("X{0}", playNumber - rewardNumber);
    SetActive({playVideoButton->node(), closeButton->node()}, true);
    SetActive({goText, OverText->node()}, false);
    for (const auto& card : goList) {
        if (!card->IsReward) card->ShowAnimator();
    }
}

void DailyRewardUIPanel::PlayVideoButtonClick() {
    // The song is stopped and the play buttons are put back before the video is requested.
    StopPreview();
    AdvertisingVideoController::Play({.adsType = kAdsType,
                                      .scene = RewardADScene::Daily_Reward,
                                      .rewarded = {this, [this] { PlayVideoRewards(); }},
                                      .notReady = {this, [this] { RestartNotice(goTap); }}});
}

void DailyRewardUIPanel::PlayVideoRewards() {
    SetActive({playVideoButton->node(), closeButton->node(), goTap}, false);
    SetActive({goText, goTimer}, true);
    for (const auto& card : goList) {
        // Cards already taken are unlocked as well, but their IsReward still turns presses away.
        // The next card taken locks the board again, so one video buys one pick.
        card->IsUnlock = true;
        if (!card->IsReward) card->HideAnimator();
    }
    Tween::After(this, 1, [this] { goTimer->SetActive(false); });
    AnalyticsUtility::Track_Flop_Page_Open(rewardNumber);
}

void DailyRewardUIPanel::PlayMusic(const std::string& musicName, NewRewardItem& card) {
    for (const auto& other : goList) other->Fail();
    card.previewControls->Play(*preview, musicName);
}

Sprite DailyRewardUIPanel::PlayMusicRawImagePosShow() const { return preview->texture2D; }

void DailyRewardUIPanel::StopPreview() {
    preview->Stop();
    for (const auto& card : goList) card->Fail();
}

}  // namespace qv
