// Themes, and the change between the 3D and the 2D view.
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/ThemeController.h"

namespace qv {
namespace {

constexpr float kBallDepthIn2D = -0.2f;

}  // namespace

void GameControllerForRuntime::ThemeChange(int index, bool isInit) {
    Theme = index;
    map->ThemeChange(railway->Depth(), isInit);
    themeController->ThemeChange(Theme, isInit);
}

void GameControllerForRuntime::CameraChange_3D_2D() {
    mainBall->Is2D = true;
    themeController->CameraChange_3D_2D();
    themeController->ResetElement();
    mainBall->OverJump();
    SeatBall(kBallDepthIn2D);
    mainBall->RoleRotate(false);
}

void GameControllerForRuntime::CameraChange_2D_3D() {
    themeController->CameraChange_2D_3D();
    themeController->ResetElement();
    SeatBall(0);
    mainBall->RoleRotate(true);
}

// It is the cat's depth that keeps time with the song, so the rig gives way instead.
void GameControllerForRuntime::SeatBall(float localDepth) {
    const Vec3 seat = mainBall->node().LocalPosition();
    railway->SetDepth(railway->Depth() + seat.z - localDepth);
    mainBall->node().SetLocalPosition({seat.x, 0, localDepth});
}

void GameControllerForRuntime::SetSpeed(bool isAccelerate, float fromDepth) {
    const float speed = (isAccelerate ? map->forwardSpeedTwo : map->forwardSpeed) * PassFactor();
    railway->ChangeSpeedAt(fromDepth - mainBall->node().LocalPosition().z, speed);
}

// A revive is always in the 3D view, however far into a portal the fall went.
void GameControllerForRuntime::RestoreView() {
    if (CameraType == kView2D) SetSpeed(false, BallDepth());
    CameraType = kView3D;
    if (std::exchange(mainBall->Is2D, false)) themeController->UndoCameraChange();
    mainBall->RoleRotate(true);
    mainCamera->Initialize(*this);
}

}  // namespace qv
