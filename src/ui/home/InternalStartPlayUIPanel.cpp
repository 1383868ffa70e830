/*
 * Brings up the home screen over a level and starts or resumes the run from it. Init and InitDeath
 * store the song and the mode, then share Show, which resets the screen before either leaving it
 * bare for a revive or filling it for a new run. A press of play is held back by loading, a short
 * delay and the first-run guide. After that it either starts a run or, once ShutBG has opened the
 * input, resumes the revived one.
 */
#include "ui/home/InternalStartPlayUIPanel.h"

#include "features/carousel/NewRoleUIPanel.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/effects/SkillEffectAnimator.h"
#include "run/view/New3DUi.h"
#include "run/view/ThemeController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

using Vantelo::Kv::GameManager;
using Vantelo::Kv::LoadingUIPanel;

void InternalStartPlayUIPanel::Init(const datatable_level& song, bool isDeath) {
    // The address is kept, not a copy, so the song's row must outlive its use by this screen.
    musicInfoItem = &song;
    isResurrection = false;
    Show(isDeath);
}

void InternalStartPlayUIPanel::InitDeath(const datatable_level& song, const BaseGameController::GameData& run,
                                         bool resurrection) {
    musicInfoItem = &song;
    // The run's data is copied, and Show passes it on to the heads-up display.
    gameData = run;
    isResurrection = resurrection;
    Show(false);
}

void InternalStartPlayUIPanel::Show(bool isDeath) {
    GameCacheData& cache = *GameCacheData::Instance;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    musicName = musicInfoItem->musicName;
    artMusicName = musicInfoItem->artName;
    musicPath = musicInfoItem->musicPath;
    themeController = UIRoot().gameControllerForRuntime->themeController;
    cache.isSettlement = false;
    hud.isStop = true;
    isReport = false;
    UpdatePlayDiceTime();
    // Everything optional is switched off first, so a revive stays bare and a new run switches on
    // just what applies.
    InitHideUI();
    node().SetActive(true);

    cache.ShowBanner("AdStart", musicPath);
    AnalyticsUtility::UserAdd_NewUserLevels(musicPath);
    AnalyticsUtility::UserAdd_LevelsIn(musicPath);
    cache.SetLevelsIn(musicPath, 1);
    cache.SetPlayLevel(musicPath, 1);

    ShowText();
    goAnimator->SetActive(true);
    UIRoot().GetTokensUIPanel()->ShowHide(true);
    ShowHideHand(true);
    SetActive(goBG_2, !isResurrection);
    goReviveHint->SetActive(isResurrection);
    goBG->SetActive(isResurrection);
    // A new run takes input at once; a revive waits for ShutBG, which also removes the cover.
    isInput = !isResurrection;
    if (isResurrection) {
        hud.InternalUIStartAnimatorDeath(gameData, false);
        themeController->new3DUi->Hide();
    } else {
        ShowForNewRun(isDeath);
    }
    hud.InitInternalUIAnimator();
    // OnFrame counts this down, and PlayButtonClick ignores presses until it reaches zero, so a
    // tap carried over from the last screen does not start a run.
    delay = 0.5f;
}

void InternalStartPlayUIPanel::ShowForNewRun(bool isDeath) {
    GameCacheData& cache = *GameCacheData::Instance;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    // Any later look at the current song clears this.
    const bool songWasReplaced = std::exchange(cache.isMusicDisable, false);
    const bool isChallenge = cache.ChallengeLevelPattern == 1;

    ShowDifficultyUI();
    InitShowUI();
    hud.InternalUIStartAnimatorStart();
    UIRoot().GetSkillEffectAnimator()->InitPool();
    hud.InternalUIStartAnimatorDeath(gameData, true);

    isGuide = cache.GuideInternalStart == 0;
    goGuide->SetActive(isGuide);
    if (isGuide) {
        ShowFirstRunGuide();
    } else {
        // PlayVideoRewards sets isPlayAd and StartNewRun clears it, so the hearts are offered once
        // before each run.
        playVideoButton->node().SetActive(!cache.isPlayAd);
        ShowActivitesMusic();
    }
    if (songWasReplaced) UIRoot().GetNewMusicListUIPanel()->Show();
    if (isChallenge) {
        // InitShowUI has just shown the features, so a challenge has to hide them afterwards.
        HideFeatures();
    } else {
        AnalyticsUtility::GameMode("Normal");
    }
    AutoUIPanelController::Instance.Init();

    AudioUIPanel& audio = *UIRoot().GetAudioUIPanel();
    // Silence for a challenge or the guide wins over the other two cases, even after a lost run.
    if (isChallenge || isGuide) {
        audio.StopBGAudio();
    } else if (isDeath) {
        audio.ContinuePlayAudio();
    } else {
        audio.PlayBGAudio();
    }
}

void InternalStartPlayUIPanel::ShowFirstRunGuide() {
    // Show has already brought up the currency bar, so it is taken down again here.
    UIRoot().GetTokensUIPanel()->ShowHide(false);
    HideFeatures();
    LoadingUIPanel::Instance->isFirstLoading = false;
}

void InternalStartPlayUIPanel::Hide() {
    GameCacheData::Instance->HideBanner();
    UIRoot().GetInternalUIController()->InternalUIStartAnimator();
    node().SetActive(false);
    UIRoot().GetTokensUIPanel()->ShowHide(false);
    // The stored name is emptied as the cover is released, so a second Hide does not release that
    // song again.
    ReleaseLoadIcon(std::exchange(imageName, {}));
}

void InternalStartPlayUIPanel::OnFrame() {
    if (delay > 0) delay -= Time::Delta();
    if (!isPlayDice) return;
    timerPlayDiceNumber += Time::Delta();
    // ShowDiceCountdown sets the timer back to zero, which makes this a refresh about every five
    // seconds instead of every frame.
    if (timerPlayDiceNumber >= 5) ShowDiceCountdown();
}

void InternalStartPlayUIPanel::PlayButtonClick() {
    // With no loading panel at all, the level counts as loaded.
    const bool isLoading = LoadingUIPanel::Instance && !LoadingUIPanel::Instance->isLodingOver;
    if (isLoading || delay > 0 || isGuide) return;

    themeController->new3DUi->Hide();
    UIRoot().GetAudioUIPanel()->StopBGAudio();
    UIRoot().GetInternalUIController()->isStop = false;
    if (!isResurrection) {
        StartNewRun();
    } else if (isInput) {
        Hide();
        BaseGameController::theCtrl->ReviveStart();
    }
}

void InternalStartPlayUIPanel::StartNewRun() {
    GameCacheData& cache = *GameCacheData::Instance;
    cache.isPlayAd = false;
    // The song is read again from the cache, so the start is counted and reported for the player's
    // current choice rather than for the one stored by Show.
    musicPath = cache.PlayerPlayMusicID();
    cache.SetLevelStartSum(musicPath);
    // Endless mode is forced on for a challenge; otherwise the mode chosen through SelectMode is
    // left alone.
    if (cache.ChallengeLevelPattern == 1) BaseGameController::theCtrl->SetIfiniteMode(true);
    Hide();
    AnalyticsUtility::Track_Level_Start(musicPath, GameManager::IsInstallDay());
    const auto& carousel = UIRoot().newRoleUIPanel;
    // The carousel may not exist or may be closed already, so both are tested before it is told to
    // close.
    if (carousel && carousel->node().IsActiveInHierarchy()) carousel->CloseButton();
    BaseGameController::theCtrl->StartRun();
}

void InternalStartPlayUIPanel::ShutBG() {
    goBG->SetActive(false);
    isInput = true;
}

void InternalStartPlayUIPanel::ShowHideHand(bool isShow) { SetActive(goHand, isShow); }

void InternalStartPlayUIPanel::SetImageBgColor(Color color) {
    for (const auto& image : allImage) image->color = color;
}

}  // namespace qv
