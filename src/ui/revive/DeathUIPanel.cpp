/*
 * Offers to bring a failed run back, and ends the run if the player declines. Show keeps the run
 * and starts a countdown, which OnFrame carries on while isStop is false. A rewarded video leads
 * to RewardCallback, which revives the run; declining leads through NoThanksClick to GameOver. The
 * decline button comes only after the countdown has run out.
 */
#include "ui/revive/DeathUIPanel.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/RunEnding.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {
namespace {

constexpr int kPaidRevive = 1;  // By a video.

}  // namespace

void DeathUIPanel::OnCreate() { node().SetActive(false); }

void DeathUIPanel::OnStart() {
    BindClick(continueButton, this, &DeathUIPanel::PlayVideoResurrection);
    BindClick(goGuideButton, this, &DeathUIPanel::GuideButtonCilck);
    BindClick(goNoThanks, this, &DeathUIPanel::NoThanksClick);
}

void DeathUIPanel::Show(const BaseGameController::GameData& run, int failureType) {
    GameCacheData& cache = *GameCacheData::Instance;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    // While ExternalGuide is 0 the revive is free: no interstitial, the guide in place of the
    // video offer, and a countdown that stands still.
    const bool isFree = cache.ExternalGuide == 0;
    // Kept because the revive and the end of the run both need it long after this call.
    gameData = run;
    typeNumber = failureType;
    hud.isStay = false;
    hud.isStop = true;
    audioSourceDeath->volume = cache.SoundSwitch();
    if (!isFree) RequestInterstitial();
    cache.ShowBanner("AdRevive", cache.PlayerPlayMusicID());

    goNoThanks->node().SetActive(false);
    goContinueTips->SetActive(false);
    goContinue->SetActive(!isFree);
    goGuide->SetActive(isFree);
    node().SetActive(true);
    // Set before ShowTimeLeft, which draws both the number and the ring from it.
    countdownTime = bd_const::ResurrectionTime;
    ShowTimeLeft();
    isStop = isFree;
    if (!isFree) AnalyticsUtility::Track_Ads_Show("AdRevive");
    hud.progressScoreUIPanel->Hide();
    hud.HpHide();
}

void DeathUIPanel::Hide() {
    GameCacheData::Instance->HideBanner();
    // Stops the countdown for good, so that it cannot bring up the decline button after the panel
    // has closed.
    isStop = true;
    goGuide->SetActive(false);
    node().SetActive(false);
}

void DeathUIPanel::RequestInterstitial() const {
    AdvertisingVideoController::Instance->PlayInsetScreenAdvertising(InterstitialADScene::Death_Return_Settle,
                                                                     RunEnding::InterstitialName(gameData), nullptr);
}

void DeathUIPanel::OnFrame() {
    if (isStop) return;
    // Held at zero, so a long frame cannot take the display below it.
    countdownTime = std::max(countdownTime - Time::Delta(), 0.f);
    const int shown = ShowTimeLeft();
    // Sounds when the whole number shown changes, not on each frame: from 4.6 to 4.5 seconds it
    // stays at 5 and is silent, from 4.01 to 3.99 it goes from 5 to 4 and plays.
    if (std::exchange(aa, shown) != shown) audioSourceDeath->Play();
    if (countdownTime > 0) return;
    // Stops first, so OfferDecline is started once and not again on each following frame.
    isStop = true;
    StartRoutine(OfferDecline());
}

int DeathUIPanel::ShowTimeLeft() {
    // Rounded up, so 0 appears only when the time is really over: 0.2 seconds still shows 1.
    const int seconds = static_cast<int>(std::ceil(countdownTime));
    countdownText->text = std::to_string(seconds);
    fillAmountImage->fillAmount = InverseLerp(0, bd_const::ResurrectionTime, countdownTime);
    return seconds;
}

// The decline button comes late, so that a last-moment tap on "continue" cannot hit it.
Routine DeathUIPanel::OfferDecline() {
    co_await Seconds(0.3f);
    goNoThanks->node().SetActive(true);
}

void DeathUIPanel::PlayVideoResurrection() {
    // Holds the countdown while the video is asked for and shown, or the time would run out behind
    // it.
    isStop = true;
    const Callback<> resume{this, [this] { ResumeCountdown(); }};
    AdvertisingVideoController::Play({.adsType = "AdRevive",
                                      .scene = RewardADScene::Death_Resurrection,
                                      .rewarded = {this, [this] { RewardCallback(kPaidRevive); }},
                                      .notReady = {this, [this] { FilailTap(); }},
                                      .hidden = resume,
                                      .displayFailed = resume});
}

// The time left is kept, so the countdown goes on from where it stood. If it was already at zero,
// the next frame stops it again and brings the decline button.
void DeathUIPanel::ResumeCountdown() { isStop = false; }

void DeathUIPanel::FilailTap() {
    ResumeCountdown();
    RestartNotice(goContinueTips);
}

void DeathUIPanel::RewardCallback(int externalGuideNumber) {
    // The run may have been given up while the video was on its way.
    if (!node().IsActive()) return;
    // Set before Revive below, so the controller already has the kind of revive when the run goes
    // on.
    GameControllerForRuntime::Current()->externalGuideNumber = externalGuideNumber;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    hud.isStop = false;
    Hide();
    UIRoot().GetInternalStartUIPanel()->InitDeath(*GameCacheData::Instance->GetPlayMusicInfoItem(), gameData, true);
    BaseGameController::theCtrl->Revive();
    hud.ShutBG();
}

// The interstitial is asked for before GameOver hides the panel and leaves the run.
void DeathUIPanel::NoThanksClick() {
    RequestInterstitial();
    GameOver();
}

void DeathUIPanel::GameOver() {
    GameCacheData& cache = *GameCacheData::Instance;
    const bool isChallenge = cache.ChallengeLevelPattern == 1;
    // A run with at least one endless pass behind it has already been won once, so it is not
    // counted as a failure.
    const bool isSettled = gameData.IfiniteCount > 0;
    const int stars = RunEnding::GetStar(gameData);
    Hide();
    // An ordinary unsettled run is reported as failed whatever its stars, a challenge only with
    // two or fewer. A challenge that ends with three stars goes straight on to Leave.
    if (!isSettled && (!isChallenge || stars <= 2)) RunEnding::Level_Fail(gameData, typeNumber, stars);
    RunEnding::Leave(gameData);
    // Challenges do not add to the fail count, even when they were reported as failed above.
    if (!isSettled && !isChallenge) cache.SetFailNumber();
}

}  // namespace qv
