/*
 * Switches between the level's cameras and times the mask around each cut. The way to a portal
 * fades the mask in, and when that fade completes, the camera is cut with no blend and the
 * controller is told. The second halves are separate calls that fade the mask out and then undo
 * the StopButtonHide call made on the way in. Initialize must come first, since the mask is
 * reached through the controller.
 */
#include "run/view/CameraUtility.h"

#include "platform/graphics/camera/CameraBrain.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Portal.h"
#include "run/view/PortalMask.h"
#include "run/view/ThemeController.h"
#include "ui/hud/InternalUIController.h"

namespace qv {
namespace {

// Over well before the first landing.
constexpr float kSetOffSeconds = 0.5f;

}  // namespace

void CameraUtility::Initialize(GameControllerForRuntime& controller) {
    gameControllerForRuntime = controller;
    Tween::KillAll(this);
    Mask().Init();
    ForceSwitch(kCutTo3D, 0);
    // Comes after ForceSwitch, which turns the close-up off at each change of camera.
    closeUp->node().SetActive(true);
}

void CameraUtility::SetOff() { ForceSwitch(k3D, kSetOffSeconds); }

// Until Initialize has given a controller, the brain is left running.
void CameraUtility::OnFrame() { brain->paused = gameControllerForRuntime && !gameControllerForRuntime->Playing; }

void CameraUtility::ForceSwitch(int index, float blendTime) {
    if (index < kCutTo3D || index > kEnd) return;
    brain->defaultBlendTime = index == kCutTo3D ? 0 : blendTime;
    // The cut and the plain 3D shot, -1 and 0, both come out as the 3D camera; only the blend time
    // tells them apart.
    ShowHideCamera(index <= k3D, index == kTransition, index == k2D, index == kEnd);
}

void CameraUtility::ShowHideCamera(bool isOne, bool isTwo, bool isThree, bool isFour) {
    closeUp->node().SetActive(false);
    c3D->node().SetActive(isOne);
    cTrans->node().SetActive(isTwo);
    c2D->node().SetActive(isThree);
    cEnd->node().SetActive(isFour);
}

void CameraUtility::CameraChange_3D_2D(float blendTime, Portal& portal) {
    ForceSwitch(kTransition, std::max(blendTime, 0.f));
    gameControllerForRuntime->Hud().StopButtonHide(false);
    gameControllerForRuntime->WithTrack(Tween::After(this, blendTime, [this, portal = Ref<Portal>(portal)] {
        FadeIn(kView3D, portal->TimeTwo(), [this] {
            ForceSwitch(k2D, 0);
            gameControllerForRuntime->CameraChange_3D_2D();
        });
    }));
}

void CameraUtility::CameraChange_3D_2D_One(float time) {
    gameControllerForRuntime->themeController->Init2DPortal(time);
    FadeOut(kView3D, time);
}

void CameraUtility::CameraChange_2D_3D(float time) {
    gameControllerForRuntime->Hud().StopButtonHide(false);
    FadeIn(kView2D, time, [this] {
        ForceSwitch(k3D, 0);
        gameControllerForRuntime->CameraChange_2D_3D();
    });
}

void CameraUtility::CameraChange_2D_3D_One(float time) {
    FadeOut(kView2D, time);
    gameControllerForRuntime->mainBall->Is2D = false;
}

PortalMask& CameraUtility::Mask() const { return *gameControllerForRuntime->Hud().portalMask; }

void CameraUtility::FadeIn(int fromView, float time, std::function<void()> cut) {
    Fade(fromView, false, time).Eased(animationCurveOne).OnComplete(std::move(cut));
}

void CameraUtility::FadeOut(int fromView, float time) {
    Fade(fromView, true, time).Eased(animationCurveTwo).OnComplete([this] {
        Mask().Hide();
        gameControllerForRuntime->Hud().StopButtonHide(true);
    });
}

// The flag is where the fade starts: false runs the opacity from 0 to 1, true from 1 to 0. Show
// sets the same starting value, so the mask is right before the tween's first step.
Tween CameraUtility::Fade(int fromView, bool isCovered, float time) {
    Mask().Show(gameControllerForRuntime->Theme, fromView, isCovered);
    const auto apply = [this](float opacity) { Mask().UpdateData(opacity); };
    return gameControllerForRuntime->WithTrack(Tween::Value(this, isCovered, !isCovered, time, apply));
}

}  // namespace qv
