// Loading a level, setting it up for an attempt, and leaving it.
#include "platform/audio/AudioClip.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scenes.h"
#include "run/audio/AudioUtility.h"
#include "run/audio/MusicPlayer.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/level/MapData.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"
#include "services/ads/ADUtility.h"
#include "services/ads/AdvertisingVideoController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/GameManager.h"
#include "shell/state/Cache.h"
#include "shell/tables/AssetUtility.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

constexpr float kLoadPollSeconds = 0.1f;
constexpr float kOpenAdWaitSeconds = 5;

// The last song whose level loaded.
Pref<std::string> LastLevel() { return Pref<std::string>("Last_Level_RUNTIME"); }

Vantelo::Kv::LoadingUIPanel& LoadingScreen() { return *Vantelo::Kv::LoadingUIPanel::Instance; }

// Clearing the flag makes every later load an ordinary one, with no advertisement wait and no
// silent fallback to another song.
void EndFirstLoading() {
    LoadingScreen().Hide(false, true);
    LoadingScreen().IsInitLoading = false;
}

}  // namespace

void GameControllerForRuntime::Initialize() {
    BaseGameController::Initialize();
    RefreshVolume();
    RefreshVibration();
    TryLoadMusic();
}

void GameControllerForRuntime::RefreshVolume() { Volume->SetActive(Cache().SetPost == 0); }

void GameControllerForRuntime::RefreshVibration() { MuteVibration = Cache().SetShock == 1; }

// `IsLoadingSong` makes GoNextLevel return early until LoadFinish or RetryLoad clears it. The
// song's row is copied, so the level keeps its own `musicInfo`.
void GameControllerForRuntime::TryLoadMusic() {
    ready = false;
    IsLoadingSong = true;
    musicInfo = *Cache().GetMusicInfo(Cache().PlayerPlayMusicID());
    StartRoutine(Load());
}

// Loads in two stages, because the name of the audio clip is only known from the level data. A
// failed first stage never starts the second, so the one test of `songTrack` covers both.
Routine GameControllerForRuntime::Load() {
    const bool isStartUp = LoadingScreen().IsInitLoading;
    opHandle.holdsUpStart = isStartUp;
    opHandle.Load(AssetUtility::GetLevelMapPath(musicInfo.musicPath));
    while (!opHandle.IsDone()) {
        co_await Seconds(kLoadPollSeconds);
        LoadingScreen().Progress(opHandle.Progress());
    }
    if (opHandle.Succeeded()) {
        songTrack = Assets::Load<AudioClip>(opHandle.Result()->songTrack.audio, {.holdsUpStart = isStartUp});
        while (!songTrack.IsDone()) co_await NextFrame();
    }

    if (songTrack.Succeeded()) {
        LoadingScreen().Progress(1);
        LoadFinish(opHandle.Result());
    } else if (isStartUp && opHandle.Error().unreachable && musicInfo.musicPath != Cache().GuideMusicName) {
        RetryLoad();  // Only the server has this song, and the game starts without the server.
    } else {
        // The guide song ends up here too, being the last one RetryLoad can fall back on; the
        // player then decides when to try again.
        LoadingScreen().ShowFailed({this, [this] { RetryLoad(); }});
    }
}

void GameControllerForRuntime::RetryLoad() {
    // Has to be cleared first, or GoNextLevel would return without doing anything.
    IsLoadingSong = false;
    const std::string last = LastLevel();
    // If B failed and A was the last to load, A is next; if B itself was the last, or none is
    // stored, the guide song is.
    const bool isUsable = !last.empty() && last != musicInfo.musicPath;
    Cache().SetNextMusicInfo(isUsable ? last : Cache().GuideMusicName);
    if (Cache().ChallengeLevelPattern == 1) Cache().ChallengeLevelPattern = 0;
    AnalyticsUtility::UpdateLevel_In();
    GoNextLevel();
}

// The order matters: InitMap reads `mapSrc`, and RefreshRole does nothing until InitGame has made
// the map. The song is stored as the last level only here, so a failed load never becomes the
// fallback.
void GameControllerForRuntime::LoadFinish(std::shared_ptr<const MapData> asset) {
    LastLevel() = musicInfo.musicPath;
    InitUIRoot();
    IsLoadingSong = false;
    mapSrc = std::move(asset);
    mplayer->Load(songTrack.Result());
    InitGame();
    RefreshRole();
    Assets::ReleaseUnused();
}

void GameControllerForRuntime::InitUIRoot() {
    if (uiRootUIPanel) return;
    uiRootUIPanel =
        Instantiate<InternalUIRootUIPanel>(Templates::Find("UI/Internal_UIRoot"), Scenes::FindWithTag("UIRoot"));
    uiRootUIPanel->Init(this);
}

void GameControllerForRuntime::InitGame() {
    AudioUtility::InitializeAudio(*maudioSource);
    BeginAttempt();
    Cache().levelInTime = Clock::Now();
    ReleaseLoadingScreen();
    Hud().Hide();
    Hud().Init(this, false);

    // Songs played as a challenge don't move the player's place among the ordinary ones.
    if (IsFreeOrdinary(musicInfo) && Cache().ChallengeLevelPattern == 0)
        Cache().GetNextOrdinaryMusic = musicInfo.musicPath;
}

// Starts over without loading: `mapSrc` and the song are kept, and only the map built from them is
// replaced. The cat is kept as well, so its view, position and tail are reset by hand.
void GameControllerForRuntime::ResetLevel() {
    Halt();
    AudioUtility::StopAudio();
    // Comes before the new attempt, or a pending revive panel or result would open in the middle
    // of it.
    KillTweens();
    map->Release();
    BeginAttempt();

    mainBall->Is2D = false;
    mainBall->ResetBall();
    mainBall->ResetTail();
    ForceSwitch = 1;
    Hud().Hide();
    Hud().Init(this, true);
    ApplySelection();
}

// What a level's first attempt and every later one have in common.
void GameControllerForRuntime::BeginAttempt() {
    Finish = false;
    IfiniteMode = false;
    Theme = 0;
    CameraType = kView3D;
    SetPitch(1);
    InitMap();

    // The speed comes from the map, so InitMap must have run.
    railway->SpeedForward = map->forwardSpeed;
    railway->Initialize();
    themeController->Init(*this);
    ThemeChange(0, true);
    // The finish takes the camera off the rig, so each attempt puts it back at the rig's origin.
    mainCamera->node().SetParent(&railway->node());
    mainCamera->node().SetLocalPosition(Vec3(0));
    mainCamera->Initialize(*this);
    AllCubeAnimatorEnd();

    // Members not named here return to their defaults, which clears score, coins, progress and the
    // pass count of the attempt before.
    currentGameData = {.MaxScoreNoConver = map->packableCount, .MaxLength = map->GetDistence()};
    FuHuoCiShuAD = doubleHitNumber = perfectNUmber = 0;
}

// Doesn't release an earlier map; ResetLevel and ReleseCurrentLevel do that before another is
// made.
void GameControllerForRuntime::InitMap() {
    map = Node::Create(musicInfo.musicPath).Add<GameMap>();
    map->PreInitialize(*mapSrc);
    map->Initialize();
}

// The first level of a launch stays behind the loading screen until an app-open advertisement has had its chance.
void GameControllerForRuntime::ReleaseLoadingScreen() {
    // Later levels, a non-zero `AdDisableData` and a `loginTime` of 1 skip the advertisement.
    if (!LoadingScreen().IsInitLoading || Cache().AdDisableData != 0 ||
        Vantelo::Kv::GameManager::Instance->loginTime == 1) {
        EndFirstLoading();
    } else if (ADUtility::Instance->IsOpenAdAvailable()) {
        ShowOpenAD();
    } else {
        WaitForOpenAD();
    }
}

void GameControllerForRuntime::WaitForOpenAD() {
    LoadingScreen().StartWaiting();
    openAdTween = Tween::After(this, kOpenAdWaitSeconds, [] {
        EndFirstLoading();
        LoadingScreen().Waiting(true);
    });
    // Looks for an advertisement at every update of the wait. If one turns up after 2 seconds it
    // is shown and the tween killed, so the ending at 5 seconds doesn't run as well.
    openAdTween.OnUpdate([this] {
        if (!ADUtility::Instance->IsOpenAdAvailable()) return;
        ShowOpenAD();
        openAdTween.Kill();
        LoadingScreen().Waiting(false);
    });
}

void GameControllerForRuntime::ShowOpenAD() {
    openAD = false;
    ADUtility& ads = *ADUtility::Instance;
    ads.HideBanner();
    if (Utilitys::IsRu()) {
        AnalyticsUtility::Track_Ads_Splash("AdSplashLogin", "Max");
        ads.ShowMaxOpen();
    } else {
        AnalyticsUtility::Track_Ads_Splash("AdSplashLogin", "Admob");
        // Both callbacks set `openAD`, so a wait for it ends whichever of them is called.
        ads.ShowAdmobOpen({this, [this] { openAD = true; }}, {this, [this](const std::string&) { openAD = true; }});
    }
    LoadingScreen().IsInitLoading = false;
}

void GameControllerForRuntime::RefreshRole() {
    if (!map) return;
    // When cats are chosen in quick succession, stopping the earlier routine keeps it from
    // building a second one.
    roleRoutine_.Stop();
    roleRoutine_ = StartRoutine(InitRole());
}

Routine GameControllerForRuntime::InitRole() {
    ready = false;
    if (mainBall) mainBall->DestroyLocal();
    mainBall = nullptr;
    // `mainBall` is null until the frame ends, which is why ShowHideRole and ProgressEffect test
    // it.
    co_await EndOfFrame();

    mainBall = Instantiate<BaseBall>(Cache().GetSelectedRoleAssets()->Main, &railway->node());
    mainBall->InitRoleTail(Cache().GetSelectedVehicleAssets()->Main);
    mainBall->Initialize(railway->node(), Vec3(0));
    ApplySelection();
    Renderer::WarmUp();
}

// Takes the partners and the hearts from the chosen cat and board, and puts the cat on its mark.
void GameControllerForRuntime::ApplySelection() {
    const RoleAssets& vehicle = *Cache().GetSelectedVehicleAssets();
    map->SetAllAllPartner(vehicle.Main);
    SetRoleHP(*Cache().GetSelectedRoleAssets(), vehicle);
    ShowHideRole(true);
    RefreshUserDelayTime();
    ready = true;
}

void GameControllerForRuntime::ShowHideRole(bool isShow) {
    if (mainBall) mainBall->ballModelObj->SetActive(isShow);
}

void GameControllerForRuntime::GoNextLevel() {
    ready = false;
    if (IsLoadingSong) return;
    ReleseCurrentLevel();
    if (uiRootUIPanel) uiRootUIPanel->GetAudioUIPanel()->StopBGAudio();
    Vantelo::Kv::GameManager::Instance->GotoLevel();
    Cache().failNumber = 0;
}

// Users go before what they use: the player lets go of the clip before it is released, and the map
// goes before its data. The role routine is stopped because ApplySelection would otherwise reach
// for a map that is gone.
void GameControllerForRuntime::ReleseCurrentLevel() {
    Halt();
    KillTweens();
    roleRoutine_.Stop();
    mplayer->Load(nullptr);
    songTrack.Release();
    if (map) map->Release();
    map = nullptr;
    mapSrc = nullptr;
    opHandle.Release();
}

// Covers the tweens owned by the camera and the theme controller too, so none of them carries on
// into the next attempt.
void GameControllerForRuntime::KillTweens() {
    endingTween_.Kill();
    var.Kill();
    Tween::KillAll(mainCamera);
    Tween::KillAll(themeController);
}

// Only stops the run; the level stays loaded, and leaving it is up to `method`.
void GameControllerForRuntime::ReturnHome(Callback<> method) {
    Halt();
    AdvertisingVideoController::Instance->PlayInsetScreenAdvertising(InterstitialADScene::Stop_Return_Settle, "AdBack",
                                                                     std::move(method));
}

}  // namespace qv
