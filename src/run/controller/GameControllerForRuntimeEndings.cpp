// Falls and revives, the finish, and the passes of endless mode.
#include "run/audio/AudioUtility.h"
#include "run/audio/MusicPlayer.h"
#include "run/avatar/BaseBall.h"
#include "run/avatar/RoleTail.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Jump.h"
#include "run/level/TrackMetrics.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/revive/DeathUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

// A falling cat is caught at the first height if it can afford to be, and lost at the second.
constexpr float kRescueHeight = -1;
constexpr float kLostHeight = -2;

constexpr int kMostRevives = 5;
constexpr float kRevivePanelDelay = 1;
constexpr int kFailedByFall = 1;
constexpr float kLinesFadeSeconds = 0.5f;

}  // namespace

// A drop state reported by the cat ends the attempt at once; otherwise height decides, and only
// outside 2D. With 2 hearts, a jumping cat at -1.1 loses one and its jump is ended; with 1 heart
// it falls on until it is below -2. While the cat is invincible the rescue still ends the jump,
// but ReduceHP returns before taking a heart.
void GameControllerForRuntime::TestFalls() {
    // The song is won: the cat may run off the end of the track while the finish plays out.
    if (Finish) return;
    if (mainBall->CurrentState == BaseBall::BallState::DropDie) return OnDrop();
    if (mainBall->Is2D) return;

    const float height = mainBall->node().Position().y;
    if (!HasMoreHp() && !mainBall->IsInvincible) {
        if (height < kLostHeight) OnDrop();
    } else if (mainBall->IfJumping() && height < kRescueHeight) {
        ReduceHP();
        mainBall->CallEndJump(0, false);
    }
}

// The guide song can be revived without limit while its best score is 0. Other songs stop at five
// per attempt: the count passes the test from 0 to 4, and BeginAttempt sets it back to 0.
bool GameControllerForRuntime::KeYiFuHuo() const {
    const GameCacheData& cache = *GameCacheData::Instance;
    const bool isLearning = musicInfo.musicPath == cache.GuideMusicName && cache.GetMaxScore(cache.GuideMusicName) == 0;
    return isLearning || FuHuoCiShuAD < kMostRevives;
}

void GameControllerForRuntime::OnDrop() {
    Miss();
    Hud().SetPlayerHPUI(-hp, 0);
    Halt();
    var.Kill();
    Hud().StopButtonHide(false);

    // Without a last tile or a revive left, there is no panel and the attempt restarts at once.
    if (mainBall->LastTile && KeYiFuHuo()) {
        reviveTile = mainBall->LastTile;
        revivePos = reviveTile->Position();
        // The start pad stands off its time by the calibrated delay, and the last finish belongs to another pass.
        const bool isBeforePass = revivePos.z <= PassOrigin(currentGameData.IfiniteCount);
        // With passes 1000 long, a fall in pass 1 on a tile at 990 takes its time from the depth,
        // and one at 1010 from the tile itself.
        reviveTime = isBeforePass ? TrackTimeNearStart(revivePos.z) : reviveTile->musicTime;
        currentGameData.IsSuccess = false;
        // Held in `endingTween_` so that KillTweens can drop the panel if the level is reset or
        // left within the delay.
        endingTween_ = Tween::After(this, kRevivePanelDelay,
                                    [this] { uiRootUIPanel->GetDeathUIPanel()->Show(currentGameData, kFailedByFall); });
    } else {
        ResetLevel();
    }
    Vibrate();
}

// Puts everything back on the tile but leaves the run standing; ReviveStart sets it off. The tail
// stays hidden while the cat is moved.
void GameControllerForRuntime::Revive() {
    if (!reviveTile) return;
    RoleTail* tail = mainBall->roleTail;
    if (tail) tail->Hide();
    Running = false;
    // Must come before the cat is moved and the map updated, as it changes the rig's speed from
    // the depth of the fall.
    RestoreView();
    PlaceOnReviveTile();

    ++FuHuoCiShuAD;
    ++currentGameData.ReviveTime;
    AnalyticsUtility::Track_Level_Revive(musicInfo.musicPath, externalGuideNumber != 0 ? "Ads" : "Free",
                                         Vantelo::Kv::GameManager::IsInstallDay());
    hp = bd_const::ReviveHP;
    Hud().SetPlayerHPUI(hp, hp);
    doubleHitNumber = 0;

    map->OnRevive(*reviveTile);
    // Reads the cat's depth, so the rig has to be on the revive tile by now.
    map->UpdateMap(BallDepth());
    ShowHideRole(true);
    mainBall->ShowHideInvincible(true);
    if (tail) tail->Show();
    themeController->RevivePortalAnimator();
}

void GameControllerForRuntime::PlaceOnReviveTile() {
    if (auto* pad = reviveTile->node().Get<Jump>()) {
        pad->JumpDeath();
    } else if (reviveTile->cubeType == CubeType::Hold) {
        reviveTile->Revive();
    }
    railway->ResetRailway();
    // The rig carries the cat along the track, so depth is set on the rig and only the height on
    // the cat, after ResetBall.
    railway->SetDepth(revivePos.z);
    mainBall->ResetBall();
    mainBall->SetPositionY(revivePos.y + TrackMetrics::kStandHeight);
}

void GameControllerForRuntime::ReviveStart() {
    if (!reviveTile) return;
    // Uses the time that OnDrop worked out, so song and track resume from the same place.
    SetOff(reviveTime);
    Hud().StopButtonHide(true);
    Hud().ShowInvincibleTime(bd_const::InvincibleTime);
    reviveTile->TriggerEnter(*mainBall);
    themeController->ReviveStartPortalAnimator();
}

void GameControllerForRuntime::WinFinish() {
    OnNormalLevelFinish();
    // From here on TestFalls and ReduceHP do nothing, so a won song can't be lost while the ending
    // plays.
    Finish = true;
    map->GameFinish();
    themeController->SetAllLineAlpha(kLinesFadeSeconds);
}

void GameControllerForRuntime::OnNormalLevelFinish() {
    const GameCacheData& cache = *GameCacheData::Instance;
    themeController->SetCombo(Judgement::None, 0);
    mainBall->isFinish = true;
    mainCamera->ForceSwitch(CameraUtility::kEnd, cache.endCameraTime);
    themeController->GameOverPortalAnimator();
    Hud().StopButtonHide(false);
    // Lets the rig run on without the camera; BeginAttempt attaches it again.
    mainCamera->node().SetParent(nullptr);

    const auto centre = [this](float x) { mainBall->SetPositionX(x); };
    // The ending is a chain in one handle: centre the cat, silence the song, wait, then show the
    // result. Both tweens stand still with the track, and killing the handle stops whichever step
    // is due.
    endingTween_ = WithTrack(Tween::Value(this, mainBall->node().Position().x, 0, cache.finishMoveXTime, centre));
    endingTween_.Eased(Ease::OutQuad).OnComplete([this, wait = cache.finishOverTime] {
        StopStartTimer();
        mplayer->Stop();
        AudioUtility::StopAudio();
        endingTween_ = WithTrack(Tween::After(this, wait, [this] { OpenSettlement(); }));
    });
}

void GameControllerForRuntime::OpenSettlement() {
    // Set before the panel is shown, because the panel is handed this data.
    currentGameData.IsSuccess = true;
    uiRootUIPanel->GetSettlementUIPanel()->Show(currentGameData);
    AdvertisingVideoController::Instance->PlayInsetScreenAdvertising(InterstitialADScene::Game_Success_Return_Settle,
                                                                     "AdSettle", nullptr);
    Finish = false;
    railway->StopRailway();
    Playing = Running = false;
}

void GameControllerForRuntime::SetIfiniteMode(bool isIfinite) {
    IfiniteMode = currentGameData.IsIfiniteMode = isIfinite;
    if (map) map->ResetIfiniteMode(isIfinite);
}

// `speedAdd` is indexed by pass: with {0, 0.1}, pass 1 plays at 1.1, and pass 2, beyond the table,
// at 1.
float GameControllerForRuntime::PassFactor() const {
    const std::size_t pass = currentGameData.IfiniteCount;
    return pass < musicInfo.speedAdd.size() ? 1 + musicInfo.speedAdd[pass] : 1;
}

float GameControllerForRuntime::PassOrigin(int pass) const { return map->PassLength() * pass; }

void GameControllerForRuntime::OnIfiniteLevelFinish() {
    // Passes count from 0 and the HUD from 1, so finishing the first pass shows 2. At a count of 2
    // IfiniteFinish holds, which makes the third pass the last.
    ++currentGameData.IfiniteCount;
    Hud().progressScoreUIPanel->InitEndlessMode(currentGameData.IfiniteCount + 1);
    themeController->Init();
}

void GameControllerForRuntime::OnIfiniteLevelStart() {
    // Needs the count already raised by OnIfiniteLevelFinish. Track speed and pitch take the same
    // PassFactor, which keeps the tiles on the beat.
    SetSpeed(false, PassOrigin(currentGameData.IfiniteCount));
    SetPitch(PassFactor());
    DelayPlay(TrackTimeNearStart(BallDepth()));
}

}  // namespace qv
