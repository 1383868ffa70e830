#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "run/audio/SongCue.h"
#include "run/controller/BaseGameController.h"
#include "shell/assets/AssetSlot.h"
#include "shell/tables/Rows.h"

namespace qv {

class AudioClip;
class AudioSource;
class BaseElement;
class CameraUtility;
class GameMap;
class InternalUIController;
class InternalUIRootUIPanel;
class Jump;
class MusicPlayer;
class Railway;
class ThemeController;
class Tile;
enum class Judgement;
struct MapData;
struct RoleAssets;

// Plays one song's level: loads it, builds the track, puts the cat on the rig and runs it to the finish or a fall.
class GameControllerForRuntime : public BaseGameController {
public:
    // `theCtrl` as this class; null while no level scene is loaded.
    static GameControllerForRuntime* Current();

    // Wired by the level scene.
    Ref<Node> Volume;  // Post-processing is on while this is active.
    Ref<MusicPlayer> mplayer;
    Ref<AudioSource> maudioSource;
    Ref<Railway> railway;
    Ref<CameraUtility> mainCamera;
    Ref<ThemeController> themeController;

    datatable_level musicInfo;
    Ref<GameMap> map;
    Ref<BaseBall> mainBall;
    Ref<InternalUIRootUIPanel> uiRootUIPanel;
    bool ready = false;  // The cat is in place.
    int hp = 0;
    int doubleHitNumber = 0;      // The combo.
    int perfectNUmber = 0;        // Perfect landings in this attempt.
    int FuHuoCiShuAD = 0;         // Revives used in this attempt.
    int externalGuideNumber = 0;  // Unless it is 0, revives are reported as paid for by an advertisement.
    std::optional<bool> openAD;   // False while the app-open advertisement is up, true once it has gone.
    float BaseUserDelayTime = 0;  // The depth at which the run starts: negative or 0.

    GameData CurrentData() const { return currentGameData; }
    InternalUIController& Hud() const;

    // Loading and leaving

    void Initialize() override;
    void ResetLevel() override;
    void GoNextLevel() override;
    // Stops the run, and calls back after an interstitial.
    void ReturnHome(Callback<> method);
    // Rebuilds the cat after another cat or board was chosen.
    void RefreshRole();
    void ShowHideRole(bool isShow);
    void RefreshVolume();
    void RefreshVibration();

    // The run

    void StartRun() override;
    void Pause(bool pause) override;
    void StopRailway();
    void FinishRailwayMove();
    void StopStartTimer() { startTimer.Cancel(); }
    // Makes the tween stand still whenever the track does.
    Tween WithTrack(Tween tween) const;
    void OnFrame() override;

    float UserDelayTime() const override;
    void RefreshUserDelayTime() override;
    void RefreshUserDelayLength() override;

    // Judgements, pick-ups and hearts

    // True from the fifth in a row on.
    bool Perfect(bool isVibrate);
    void Great(bool isVibrate);
    void Miss();
    void OnPick(BaseBall& ball) override;
    void OnPickCoin(BaseBall& ball) override;
    // A pick-up's sprite has reached the coin counter.
    void ProgressEffect(int type);
    void SetEndCoinsNumber(int value);
    void SetRoleHP(const RoleAssets& assets, const RoleAssets& assetsVehicle);
    void ReduceHP() override;
    bool HasMoreHp() const override { return hp > 1; }
    void UpdateProgress(bool finish);
    // Lights the sphere that comes after this element of a follow run.
    void UpdateFollows(BaseElement& gos);

    // Themes and views

    void ThemeChange(int index, bool isInit);
    // The cuts, made while the mask covers the screen.
    void CameraChange_3D_2D();
    void CameraChange_2D_3D();
    void CameraChange(int /*index*/, float /*times*/) {}
    // Takes the 2D or the 3D speed from this depth on.
    void SetSpeed(bool isAccelerate, float fromDepth);

    // Falls, the finish and endless passes

    // A revive is allowed.
    bool KeYiFuHuo() const;
    void OnDrop();
    void Revive() override;
    void ReviveStart() override;
    void WinFinish() override;
    void SetIfiniteMode(bool isIfinite) override;
    bool IfiniteFinish() const override { return currentGameData.IfiniteCount > 1; }
    // The track goes on after this pass's finish.
    bool HasAnotherPass() const { return IfiniteMode && !IfiniteFinish(); }

private:
    void TryLoadMusic();
    Routine Load();
    void RetryLoad();
    void LoadFinish(std::shared_ptr<const MapData> asset);
    void InitUIRoot();
    void InitMap();
    void InitGame();
    void BeginAttempt();
    void ReleaseLoadingScreen();
    void WaitForOpenAD();
    void ShowOpenAD();
    Routine InitRole();
    void ApplySelection();
    void ReleseCurrentLevel();
    void Halt();
    void KillTweens();

    // A track time is a place on the track, told as the `musicTime` that an element there would have.
    void SetOff(float trackTime);
    // Cues the song for a cat that is at this track time now, allowing for the calibrated delay.
    void DelayPlay(float trackTime);
    // Holds up to the current pass's first portal.
    float TrackTimeNearStart(float depth) const;
    void SetPitch(float pitch);
    void SetStartCubeData(float distence);
    void AllCubeAnimatorEnd();
    void AllCubeAnimatorStart();
    void AutoTwo(float pos);
    void SeatBall(float localDepth);
    float BallDepth() const;

    void BreakCombo(Judgement judgement);
    void AddScore(int points, bool isVibrate);

    void TestFalls();
    void PlaceOnReviveTile();
    void RestoreView();
    void OnNormalLevelFinish();
    void OpenSettlement();

    // How much faster than the song's own tempo this pass is played.
    float PassFactor() const;
    // Where the pass's copy of the track has its depth 0.
    float PassOrigin(int pass) const;
    void OnIfiniteLevelFinish();
    void OnIfiniteLevelStart();

    AssetSlot<MapData> opHandle{ResourceType::Level};
    std::shared_ptr<const MapData> mapSrc;
    AssetHandle<AudioClip> songTrack;
    SongCue startTimer;
    float pitch_ = 1;
    RoutineHandle roleRoutine_;
    Tween openAdTween;
    Tween endingTween_;  // The steps from a fall to the revive panel, or from the finish to the result.
    Tween var;           // Auto-play's steering.
    std::vector<Ref<Jump>> startFollowEnd;

    Ref<Tile> reviveTile;
    Vec3 revivePos{0};
    float reviveTime = 0;  // The track time that belongs to `revivePos`.
};

}  // namespace qv
