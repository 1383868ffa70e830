#pragma once

#include "platform/scene/Component.h"
#include "run/level/ElementData.h"

namespace qv {

class BaseBall;

// The level controller as the rest of the game sees it. "Ifinite" in a name means endless mode.
class BaseGameController : public Component {
public:
    // The result of a run so far. Screens are given copies.
    struct GameData {
        int MaxScoreNoConver = 0;
        int Score = 0;
        int ScoreNoConver = 0;  // The base gold, which the result screen works out.
        int Coin = 0;           // Two for each pick-up.
        float Progress = 0;     // Along the current pass, from 0 to 1.
        float MaxLength = 0;    // Of one pass.
        int ReviveTime = 0;     // Revives used.
        bool IsSuccess = false;
        bool IsIfiniteMode = false;
        int IfiniteCount = 0;  // Passes completed, from 0 to 2.
    };

    // The controller of the newest level scene.
    static inline Ref<BaseGameController> theCtrl;

    int ThemeIdx = 1;     // Chooses the cat's "Hit_{0}" animation.
    int Theme = 0;        // The colour theme, 0 or 1.
    int ForceSwitch = 0;  // 1 once the level has been reset.
    int CameraType = kView3D;
    bool IsLoadingSong = false;
    bool Playing = false;    // The track is moving.
    bool Running = false;    // A run is under way, though it may be paused.
    bool MuiscStop = false;  // The app lost focus during the run, which has not been resumed yet.
    bool Finish = false;     // Between the finish line and the result screen.
    bool MuteAudio = false;
    bool MuteVibration = false;
    bool IfiniteMode = false;
    float UserDelayLength = 0;  // The calibrated delay as a distance along the track: negative or 0.
    GameData currentGameData;

    // The cat can lose a heart and go on.
    virtual bool HasMoreHp() const = 0;
    // The last endless pass is running.
    virtual bool IfiniteFinish() const = 0;
    // The calibrated delay in seconds: a positive one postpones the song, a negative one the track.
    virtual float UserDelayTime() const = 0;

    // Loads the current song's level.
    virtual void Initialize() { theCtrl = this; }
    virtual void StartRun() = 0;
    virtual void Pause(bool pause) = 0;
    // Rebuilds the level for a new attempt, and shows the home screen.
    virtual void ResetLevel() = 0;
    // Gives up this level for that of the current song.
    virtual void GoNextLevel() = 0;
    virtual void BallSwitch() {}
    virtual void WinFinish() = 0;
    virtual void OnPick(BaseBall& ball) = 0;
    virtual void OnPickCoin(BaseBall& ball) = 0;
    // Puts the cat back where it last landed; `ReviveStart` sets it going again.
    virtual void Revive() = 0;
    virtual void ReviveStart() = 0;
    virtual void SetIfiniteMode(bool isIfinite) = 0;
    virtual void ReduceHP() = 0;
    // Moves the start of the track for the calibrated delay.
    virtual void RefreshUserDelayTime() = 0;
    virtual void RefreshUserDelayLength() = 0;

    // A soft pulse, unless the player has switched vibration off.
    void Vibrate() const;

    void OnCreate() override { theCtrl = this; }
};

}  // namespace qv
