// Starting, pausing and the frame loop.
#include "run/controller/GameControllerForRuntime.h"

#include "platform/core/Time.h"
#include "run/audio/AudioUtility.h"
#include "run/avatar/Ball.h"
#include "run/calibration/UserDelay.h"
#include "run/elements/Jump.h"
#include "run/level/TrackMetrics.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

using TrackMetrics::kPopInDistance;
// Auto-play is in place so many seconds before it has to be.
constexpr float kAutoLead = 0.05f;

}  // namespace

// The cast is unchecked, so theCtrl must be empty or hold this very type.
GameControllerForRuntime* GameControllerForRuntime::Current() {
    return static_cast<GameControllerForRuntime*>(theCtrl.Pointer());
}

InternalUIController& GameControllerForRuntime::Hud() const { return *uiRootUIPanel->GetInternalUIController(); }

float GameControllerForRuntime::BallDepth() const { return mainBall->node().Position().z; }

Tween GameControllerForRuntime::WithTrack(Tween tween) const {
    // Playing is read afresh at each check, and the condition also turns false once the controller
    // is gone.
    return tween.While([self = Ref<const BaseGameController>(this)] { return self && self->Playing; });
}

float GameControllerForRuntime::UserDelayTime() const { return UserDelay(); }

void GameControllerForRuntime::RefreshUserDelayTime() {
    if (!map) return;
    // Only a negative delay moves the track: at a speed of 10, -0.16 gives -1.6, while 0.2 gives
    // 0. DelayPlay handles a positive one through the timer.
    BaseUserDelayTime = std::min(UserDelayTime(), 0.f) * map->forwardSpeed;
    RefreshUserDelayLength();
    railway->node().SetPosition({0, 0, BaseUserDelayTime});
    // The rig has just carried the cat along with it, and this keeps the jump from counting as
    // travel.
    if (mainBall) mainBall->Teleported();
    SetStartCubeData(BaseUserDelayTime);
}

// It is the same in every endless pass: the copies of the track must stay one finish jump apart.
void GameControllerForRuntime::RefreshUserDelayLength() { UserDelayLength = BaseUserDelayTime; }

void GameControllerForRuntime::SetStartCubeData(float distence) {
    Jump& start = *map->startElement;
    start.SetDepth(distence);
    // The jump grows by as much as the pad moves back, so it ends at the same depth: with 8 and
    // -1.6, the pad stands at -1.6 and jumps 9.6.
    start.JumpDistance = start.initJumpDistance - distence;
    map->ResetIfiniteMode(IfiniteMode);
}

void GameControllerForRuntime::StartRun() {
    MuteAudio = !GameCacheData::Instance->SoundSwitch();
    if (!ready) return;
    // The time is worked out from where the cat stands now, so RefreshUserDelayTime must have
    // placed the rig before.
    SetOff(TrackTimeNearStart(BallDepth()));
    ShowHideRole(true);
    map->startElement->TriggerEnter(*mainBall);
    for (Jump* pad : startFollowEnd) pad->StartFollowEndAnimator();
}

void GameControllerForRuntime::SetOff(float trackTime) {
    AudioUtility::StopAudio();
    DelayPlay(trackTime);
    railway->StartRailway();
    mainBall->StartBall();
    mainCamera->SetOff();
    Vibrate();
    Playing = Running = true;
}

// The timer advances by frame time times pitch, so the delay, in real seconds, is scaled as well:
// at a pitch of 1.5, 0.2 counts as 0.3.
void GameControllerForRuntime::DelayPlay(float trackTime) { startTimer.Set(trackTime - UserDelayTime() * pitch_); }

float GameControllerForRuntime::TrackTimeNearStart(float depth) const {
    // Example for a pass that begins at 0, with speed 10 and a delayTime of 0.5: a depth of -1.6
    // gives -0.16 - 0.5 = -0.66. At pitch 1, DelayPlay takes off the delay of -0.16 and sets -0.5,
    // so the track's shift cancels out.
    return (depth - PassOrigin(currentGameData.IfiniteCount)) / map->forwardSpeed - map->delayTime;
}

void GameControllerForRuntime::SetPitch(float pitch) {
    pitch_ = pitch;
    AudioUtility::SetPitch(pitch);
}

void GameControllerForRuntime::Pause(bool pause) {
    // The pause panel can also come up when the run is over, and closing it must not revive that.
    Playing = Running && !pause;
    if (pause) AudioUtility::PauseAudio();
    // Past the length of the pass the song stays paused, though the track moves on.
    if (Playing && BallDepth() < PassOrigin(currentGameData.IfiniteCount) + map->GetDistence()) {
        AudioUtility::ResumeAudio();
        startTimer.Realign();
    }
}

// Stops the run with the cat still on the rig. StopRailway instead takes it off and leaves the
// start timer and the song alone.
void GameControllerForRuntime::Halt() {
    Playing = Running = false;
    StopStartTimer();
    AudioUtility::PauseAudio();
}

void GameControllerForRuntime::StopRailway() {
    railway->StopRailway();
    // Off the rig, the cat stays out of the rig's further way, on which FinishRailwayMove takes it
    // alone.
    mainBall->node().SetParent(nullptr);
    Playing = Running = false;
}

void GameControllerForRuntime::FinishRailwayMove() {
    const Vec3 from = railway->node().Position();
    const Vec3 to = map->GetFlowerFinishVec();
    const float step = railway->SpeedForward * Time::Delta();
    const float distance = glm::distance(from, to);
    // The comparison lands exactly on the target and also covers a distance of 0, which must not
    // be divided by. With 10 to go and a step of 0.5, the rig covers 0.05 of the way.
    railway->node().SetPosition(distance <= step ? to : Lerp(from, to, step / distance));
}

void GameControllerForRuntime::OnFrame() {
    // Stands before the check of Playing, so the loading panel goes away even while the track is
    // still. The reset makes it happen once.
    if (openAD == true) {
        Vantelo::Kv::LoadingUIPanel::Instance->Hide(false, false);
        openAD.reset();
    }
    if (!Playing) return;

    // The rig goes first, since the cat's depth, which the map and the pass check read below,
    // depends on it.
    railway->UpdateRailway();
    if (startTimer.Advance(Time::Delta() * pitch_) && !Finish) Hud().StopButtonHide(true);
    mainBall->UpdateRole();
    map->UpdateMap(BallDepth());
    UpdateProgress(false);
    if (HasAnotherPass() && BallDepth() >= PassOrigin(currentGameData.IfiniteCount + 1)) {
        OnIfiniteLevelFinish();
        OnIfiniteLevelStart();
    }

    mainBall->StepBall();
    TestFalls();
    // Playing is read again because the steps above can end the run.
    if (!Playing) return;

    if (Vantelo::Kv::Launch::Instance->Auto) AutoTwo(BallDepth());
    AllCubeAnimatorStart();
}

void GameControllerForRuntime::AllCubeAnimatorEnd() {
    startFollowEnd.clear();
    // Both views are put back, whichever is in use, so that a later switch finds its elements
    // ready. The FollowEnd pads found on the way are kept for StartRun to set going.
    const float horizon = railway->Depth() + kPopInDistance;
    for (const auto* list : {&map->allBaseElement3D, &map->allBaseElement2D}) {
        map->ForEachBetween(*list, -kPopInDistance, horizon, [this](BaseElement& element) {
            element.EndAnimator();
            if (element.cubeType != CubeType::FollowEnd) return;
            startFollowEnd.push_back(element.node().Get<Jump>());
            startFollowEnd.back()->FollowEndAnimator();
        });
    }
}

void GameControllerForRuntime::AllCubeAnimatorStart() {
    const float depth = railway->Depth();
    // The window moves with the rig and is gone through in each playing frame, so StartAnimator
    // has to bear repeated calls on one element.
    map->ForEachBetween(CameraType == kView2D ? map->allBaseElement2D : map->allBaseElement3D, depth - kPopInDistance,
                        depth + kPopInDistance, &BaseElement::StartAnimator);
}

void GameControllerForRuntime::AutoTwo(float pos) {
    auto& targets = map->allAuto;
    // Waits until the cat reaches the first target, and needs a second one to steer to.
    if (targets.size() < 2 || targets[0]->initPosition.z > pos) return;
    const Vec3 from = targets[0]->initPosition;
    const Vec3 to = targets[1]->initPosition;
    // The view of the target ahead decides the speed: 10 apart at a speed of 10 takes 1 second.
    const float time = (to.z - from.z) / (targets[1]->CameraType == kView2D ? map->forwardSpeedTwo : map->forwardSpeed);

    // Ends the last leg, or two tweens would steer at once.
    var.Kill();
    Ball& ball = *mainBall->node().Get<Ball>();
    // A leg of 1 second is steered in 0.95, but one of 0.04 keeps its full time, as taking off the
    // lead would make it negative.
    var = WithTrack(Tween::Value(ball, from.x, to.x, time > kAutoLead ? time - kAutoLead : time, [&ball](float x) {
              if (!ball.isFinish) ball.SteerTo(x);
          })).Eased(Ease::OutQuad);
    // The target just steered to becomes the start of the next leg.
    targets.erase(targets.begin());
}

}  // namespace qv
