/*
 * Settles a finished run and presents it. Show keeps a copy of the run, records stars, score and
 * counters in the shared game cache, starts the animations and the gold offer, and then reports
 * the win, advances the guide and picks the next song. The order matters, because several steps
 * read a value that a later one overwrites. NextButtonCilck finally reports the song as left,
 * switches to the chosen one, hides the panel and starts the level.
 */
#include "ui/result/SettlementUIPanel.h"

#include "features/challenge/ChallengeLevelUIPanel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdmobNative.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/popups/AutoUIPanelController.h"
#include "ui/result/StarCrownShowAnimator.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/RunEnding.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/root/StarTiers.h"
#include "ui/spectrum/SoundWaveUI.h"

namespace qv {

using Vantelo::Kv::GameManager;

namespace {

// The spectrum may not be there, so it is tested first.
void HideSpectrum() {
    if (const auto& spectrum = UIRoot().soundWaveUI) spectrum->node().SetActive(false);
}

}  // namespace

void SettlementUIPanel::OnCreate() {
    node().SetActive(false);
    HideSpectrum();
}

void SettlementUIPanel::OnStart() {
    BindClick(ad_Button, this, &SettlementUIPanel::Ad_ButtonClcik);
    BindClick(noThanksButton, this, &SettlementUIPanel::NoThanksButtonClick);
}

void SettlementUIPanel::Show(const BaseGameController::GameData& run) {
    GameCacheData& cache = *GameCacheData::Instance;
    InternalUIController& hud = *UIRoot().GetInternalUIController();
    const std::string song = cache.PlayerPlayMusicID();
    // Read before ChooseNextSong stores this run's stars, so that the challenge panel is given the
    // earlier value.
    const int challengeBest = cache.GetChallengeLevelMusicStar();
    gameData = run;
    // Drawn once for each showing and kept in the copy, so the label, the pointer and the payout
    // all work from the same base gold.
    gameData.ScoreNoConver = Random::Int(300, 401);
    // Must be read before StarCrownSettlementMethods stores this run's count, or a first
    // three-star result would look like a repeated one.
    isFirst = cache.GetMusicStarCrownCount(song) <= 2;
    isRewards = false;

    cache.isSettlement = true;
    UIRoot().GetTokensUIPanel()->ShowHide(true);
    node().SetActive(true);
    goVictoryParticle->SetActive(false);
    hud.Hide();
    hud.isStop = true;
    hud.progressScoreUIPanel->InitHide();

    AnalyticsUtility::UserAdd_NewUserLevelsWin(song);
    AnalyticsUtility::UserAdd_LevelsWin(song);
    ++cache.PlayLevelNumber;
    ++AutoUIPanelController::Instance.levelNumber;
    cache.UnlockAllMusic();
    AnalyticsUtility::Track_Ads_Show("AdSettleReward");
    if (cache.InternalGuide == 0) cache.InternalGuide = 1;

    musicNameText->text = cache.GetPlayMusicInfoItem()->musicName;
    const int getStarCrownCount = StarCrownSettlementMethods(gameData.Progress);
    SetScore(gameData.Score);
    // Takes the stars without the endless bonus and adds it itself; passing sumStarCrownCount
    // would count the bonus twice.
    NewNewStarCrownTrophyAnimator(getStarCrownCount);
    OfferGold();
    mainAudioSource->volume = cache.SoundSwitch();
    ReportVictory();

    AdvanceGuide();
    ChooseNextSong(challengeBest);
    // Holds the stored number at 3 once the count has got that far.
    if (cache.CompleteLevelNumber() >= 3) cache.CompleteLevelNumbers = 3;
    if (cache.AdDisableData == 0 && AdmobNative::Instance) AdmobNative::Instance->ShowNativeAD();
    // Raised before it is sent, so the report includes this win.
    AnalyticsUtility::AppsFlyerTrack_Level(++cache.GameVictoryNumber);
}

// Three for each endless pass, for two passes at most: 0, 3 or 6. With up to three stars from the
// last pass, the total stays within the nine icons.
int SettlementUIPanel::EndlessBonus() const {
    return gameData.IsIfiniteMode ? 3 * std::min(gameData.IfiniteCount, 2) : 0;
}

// Records the run's stars, and gives those of its last pass.
int SettlementUIPanel::StarCrownSettlementMethods(float progress) {
    GameCacheData& cache = *GameCacheData::Instance;
    const std::string song = cache.PlayerPlayMusicID();
    const int stars = cache.StarsForProgress(progress);
    // Two stars in the pass after one completed endless pass make 2 + 3 = 5.
    sumStarCrownCount = stars + EndlessBonus();
    if (gameData.IsIfiniteMode) {
        cache.SetEndlessPatternStar(song, sumStarCrownCount);
    } else {
        cache.SetNormalPatternStar(song, stars);
    }
    // Asks for the song's count before the next line stores the new one, so the event goes out
    // only for a song that had none.
    if (sumStarCrownCount >= 3 && cache.GetMusicStarCrownCount(song) == 0) AnalyticsUtility::AppsFlyerTrack_levelwin();
    cache.SetMusicStarCrownCount(song, sumStarCrownCount);
    // The running sum takes the stars of the last pass alone, while the song's own count includes
    // the bonus.
    cache.PlayGameStarSum += stars;
    AnalyticsUtility::Star_Get(cache.PlayGameStarSum, sumStarCrownCount, gameData.IsSuccess ? "Victory" : "Fail",
                               GameManager::IsInstallDay(), song);
    AnalyticsUtility::UpdateStars();
    return stars;
}

void SettlementUIPanel::SetScore(int scoreValue) {
    GameCacheData& cache = *GameCacheData::Instance;
    const std::string song = cache.PlayerPlayMusicID();
    const bool isMax = cache.SetMaxScore(song, scoreValue);
    if (gameData.IsIfiniteMode) cache.SetEndlessPatternScore(song, scoreValue);
    goBest->SetActive(false);
    tweener.Set(scoreText, 0);
    // The badge waits until the count has finished, so a record is not given away while the number
    // still climbs.
    tweener.CountTo(scoreText, scoreValue, uiSpeed).OnComplete([this, isMax] { goBest->SetActive(isMax); });
}

// Only the highest tier that was reached is shown.
void SettlementUIPanel::NewNewStarCrownTrophyAnimator(int value) {
    // Hides and arms all the icons, including those of other tiers, so nothing from an earlier
    // result stays lit.
    for (const auto& icon : goStarList) icon->SettlementEnd();
    value += EndlessBonus();
    const int tier = StarTiers::TierOf(value);
    const int first = tier * StarTiers::kPerTier;
    ShowOnly(allGoStar, tier);
    // Runs from the tier's first icon up to the total. In tier 1, with three icons to a tier, a
    // total of 5 gives the icons at 3 and 4. The total must not exceed the number of icons.
    starCrownTrophyList.assign(goStarList.begin() + first, goStarList.begin() + value);
    StartRoutine(RevealIcons());
}

// Waits before each icon, the first included: three icons at 0.5 seconds take 1.5 seconds. With no
// icons it ends at once and the particles stay hidden.
Routine SettlementUIPanel::RevealIcons() {
    for (std::size_t i = 0; i < starCrownTrophyList.size(); ++i) {
        co_await Seconds(showTime);
        starCrownTrophyList[i]->SettlementStart();
    }
    goVictoryParticle->SetActive(!starCrownTrophyList.empty());
}

void SettlementUIPanel::ReportVictory() const {
    const InternalUIController& hud = *UIRoot().GetInternalUIController();
    AnalyticsUtility::Track_Level_Victory(GameCacheData::Instance->PlayerPlayMusicID(), RunEnding::GetStar(gameData),
                                          gameData.Score, gameData.ReviveTime, hud.energy, hud.isEnergy, hud.duration,
                                          isFirst);
}

// Moves the guide by one step at most. The first settlement sets GuideInternalStart to 1, and the
// `else` keeps the same call from raising it to 2.
void SettlementUIPanel::AdvanceGuide() const {
    GameCacheData& cache = *GameCacheData::Instance;
    if (cache.ExternalGuide == 0) {
        cache.ExternalGuide = 4;
        cache.ExternalResurrectionGuide = 1;
        cache.SetGuideNextMusic();
        cache.GuideInternalStart = 1;
    } else if (cache.GuideInternalStart == 1) {
        cache.GuideInternalStart = 2;
    }
}

void SettlementUIPanel::ChooseNextSong(int challengeBest) {
    GameCacheData& cache = *GameCacheData::Instance;
    if (cache.ChallengeLevelPattern != 1) return cache.NextMusicInfo();
    // The panel gets both the new total and the earlier value, so it is opened before the new
    // total is stored below.
    UIRoot().GetChallengeLevelUIPanel()->Show(true, sumStarCrownCount, 1, challengeBest, false);
    cache.SetChallengeLevelMextMusic();
    cache.SetChallengeLevelMusicStar(sumStarCrownCount);
}

void SettlementUIPanel::NextButtonCilck() {
    GameCacheData& cache = *GameCacheData::Instance;
    const bool isNew = GameManager::IsInstallDay();
    // Both quit events go out before SetNextMusicInfo and the new playLevelType, so they carry the
    // song being left and the way it was entered. Track_Level_In comes after both changes for the
    // opposite reason.
    AnalyticsUtility::Track_Settle_Quit(cache.PlayerPlayMusicID(), "next", cache.playLevelType, isNew);
    AnalyticsUtility::Track_Level_Quit(cache.PlayerPlayMusicID(), 2, cache.playLevelType);
    cache.SetNextMusicInfo();
    Hide();
    cache.playLevelType = "next";
    AnalyticsUtility::Track_Level_In(cache.PlayerPlayMusicID(), isNew, "next",
                                     cache.ChallengeLevelPattern == 1 ? "Challenge" : "Normal");
    BaseGameController::theCtrl->GoNextLevel();
}

void SettlementUIPanel::Hide() {
    HideSpectrum();
    mainAudioSource->SetClip(nullptr);
    // Stops the score count, which could otherwise go on behind the hidden panel.
    tweener.Stop();
    // The sweep is only paused here; SweepWheel kills it when the next offer starts.
    WheelPausePlay(false);
    if (AdmobNative::Instance) AdmobNative::Instance->HideNativeAD();
    node().SetActive(false);
}

}  // namespace qv
