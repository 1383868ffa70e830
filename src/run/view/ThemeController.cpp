/*
 * Shows the scenery of the current theme and view, and animates the portals around each change
 * between 3D and 2D. OnStart records the poses that ResetElement later restores, and Init takes
 * the controller and the map's portals. UpdateData waits for the next 3D portal and opens it once;
 * the cut, through CameraChange_3D_2D, then moves index on. Two flags carry the state between
 * these calls: isPortalAnimator means that the next portal may open, and isRevivePortalAnimator
 * that an opening has begun and its cut has not come.
 */
#include "run/view/ThemeController.h"

#include "platform/core/Random.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/motion/Animator.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Portal.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "run/view/CameraUtility.h"
#include "run/view/New3DCombo.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

constexpr float kOpenRingGrowth = 8;
constexpr float kOpenRingHeight = 7.5f;
constexpr Vec3 kRingAtFinish{0, 3.5f, 48};
constexpr float kRingScaleAtFinish = 3;
// The 2D frames at a cut, and between the cuts.
constexpr Vec3 kFrameNear{0, 0, 13.25f};
constexpr Vec3 kFrameAway{0, 14, 47.9f};

bool IsInScene(const Component* component) { return component->node().IsActiveInHierarchy(); }

void Place(const std::vector<Ref<Node>>& nodes, Vec3 position) {
    for (Node* node : nodes) node->SetLocalPosition(position);
}

}  // namespace

void ThemeController::OnStart() {
    portal3DInitPosition = all3DPortal.at(0)->LocalPosition();
    portal2DInitScale = all3DPortal.at(0)->LocalScale();
    portal2DInitPosition = all2DPortal.at(0)->LocalPosition();
}

void ThemeController::Init(GameControllerForRuntime& controller) {
    Tween::KillAll(this);
    gameControllerForRuntime = controller;
    all3DPortalPosZ = controller.map->all3DPortal;
    // -1 matches neither theme, so both sets are hidden.
    ShowHidePerfect(-1);
    ShowView(true);
    SetCombo(Judgement::None, 0);
    ResetElement();
    Init();
}

void ThemeController::Init() {
    index = 0;
    isPortalAnimator = true;
    isRevivePortalAnimator = false;
}

void ThemeController::ResetElement() {
    // A tween still running would overwrite the poses set below.
    for (const Tween& tween : {tweener, tweenerPos, tweenerAlpha}) tween.Kill();
    Place(all3DPortal, portal3DInitPosition);
    for (Node* ring : all3DPortal) ring->SetLocalScale(portal2DInitScale);
    Place(all2DPortal, portal2DInitPosition);
    SetLineAlpha(1);
}

void ThemeController::ThemeChange(int theme, bool isInit) {
    SetActive(allThemeOne, theme == 0);
    SetActive(allThemeTwo, theme != 0);
    if (!isInit) PlayThemeEffect();
}

void ThemeController::PlayThemeEffect() {
    for (const auto* effects : {&allThemeEffect, &allThemeTargetEffect}) {
        for (ParticleSystem* effect : *effects) {
            if (IsInScene(effect)) effect->Play();
        }
    }
}

void ThemeController::ShowHidePerfect(int theme) {
    if (theme < -1 || theme > 1) return;
    SetActive(allPerfectThemeOne, theme == 0);
    SetActive(allPerfectThemeTwo, theme == 1);
}

void ThemeController::SetCombo(Judgement comboType, int number) {
    for (New3DCombo* combo : new3DCombo) {
        // Hidden texts get the number too, so that the count is right when their view is shown;
        // only those in the scene play the animation.
        if (comboType == Judgement::Perfect) combo->SetCombo(number);
        if (!IsInScene(combo)) continue;
        switch (comboType) {
            case Judgement::None: combo->SetNormalCombo(); break;
            case Judgement::Perfect: combo->SetPerfectCombo(); break;
            case Judgement::Great: combo->SetGreatCombo(); break;
            case Judgement::Miss: combo->SetMissCombo(); break;
        }
    }
}

void ThemeController::PortalAnimator(bool isAccent) {
    const float power = isAccent ? Random::ForShow().Float(1.5f, 2) : Random::ForShow().Float(0.5f, 1);
    // Drawn once, so that all the planes share the same look.
    const float variation = Random::ForShow().Float();
    for (MeshRenderer* plane : allPlane) {
        if (IsInScene(plane)) plane->material->SetFloat("Power", power).SetFloat("XBC", variation);
    }
    for (Animator* ring : all3DPortalAnimator) {
        if (IsInScene(ring)) ring->Play("Quan");
    }
}

void ThemeController::UpdateData() {
    if (!gameControllerForRuntime || !gameControllerForRuntime->Playing) return;
    if (!isPortalAnimator || index >= all3DPortalPosZ.size()) return;
    // At the start of an endless pass, a portal near the end of the track may still lie behind the rig.
    const float ahead = all3DPortalPosZ[index]->Depth() - gameControllerForRuntime->railway->Depth();
    // The rings' own distance decides: if they stand 40 ahead, a portal at depth 300 opens once
    // the rig reaches 260.
    if (ahead < 0 || ahead > portal3DInitPosition.z) return;
    // Holds off further openings until the cut sets it again, since the test above would pass in
    // every frame up to the portal.
    isPortalAnimator = false;
    portalElement = all3DPortalPosZ[index];
    OpenPortal(*portalElement);
}

// The rings grow until they swallow the view at the cut, and the track's lines fade before it.
void ThemeController::OpenPortal(const Portal& portal) {
    isRevivePortalAnimator = true;
    const Node& ring = *all3DPortal.front();
    const Vec3 from = ring.LocalPosition();
    // The target scale is 8 times the present one, so 1.5 grows to 12, and of the position only
    // the height changes.
    MoveRings({from.x, kOpenRingHeight, from.z}, ring.LocalScale().x * kOpenRingGrowth, portal.GetPortalScaleTime());
    tweener.Eased(animationCurve);
    tweenerPos.Eased(animationCurve);
    SetAllLineAlpha(portal.GetAlphaTime());
}

void ThemeController::GameOverPortalAnimator() {
    // Here the scale is the final size itself and not a factor.
    MoveRings(kRingAtFinish, kRingScaleAtFinish, GameCacheData::Instance->endCameraTime);
    tweener.Eased(Ease::OutQuad);
    tweenerPos.Eased(Ease::OutQuad);
}

void ThemeController::MoveRings(Vec3 position, float scale, float time) {
    // An older tween left running would go on writing to the same rings.
    tweener.Kill();
    tweenerPos.Kill();
    tweenerPos = MoveAll(all3DPortal, position, time);
    const auto apply = [this](float value) {
        for (Node* ring : all3DPortal) ring->SetLocalScale(value);
    };
    tweener = gameControllerForRuntime->WithTrack(
        Tween::Value(this, all3DPortal.front()->LocalScale().x, scale, time, apply));
}

Tween ThemeController::MoveAll(const std::vector<Ref<Node>>& nodes, Vec3 to, float time) {
    const auto apply = [nodes](Vec3 position) { Place(nodes, position); };
    // Starts from the first node's place and brings all of them to the same point, so the list
    // must not be empty.
    return gameControllerForRuntime->WithTrack(Tween::Vector(this, nodes.front()->LocalPosition(), to, time, apply));
}

void ThemeController::SetAllLineAlpha(float time) {
    tweenerAlpha.Kill();
    SetLineAlpha(1);
    tweenerAlpha = Tween::Value(this, 1, 0, time, [this](float alpha) { SetLineAlpha(alpha); }).Eased(Ease::OutQuad);
    gameControllerForRuntime->WithTrack(tweenerAlpha);
}

void ThemeController::SetLineAlpha(float alpha) {
    for (MeshRenderer* line : allLine) line->material->SetFloat("Alpha", alpha);
}

void ThemeController::RevivePortalAnimator() {
    // Leaves the flag set, so that ReviveStartPortalAnimator can open the same portal again.
    if (isRevivePortalAnimator) ResetElement();
}

void ThemeController::ReviveStartPortalAnimator() {
    if (isRevivePortalAnimator && portalElement) OpenPortal(*portalElement);
}

void ThemeController::ShowView(bool is3D) {
    SetActive(all3DTheme, is3D);
    SetActive(all2DTheme, !is3D);
}

void ThemeController::CameraChange_3D_2D() {
    ShowView(false);
    isPortalAnimator = true;
    isRevivePortalAnimator = false;
    // The portal just used is done with, and UpdateData now waits for the one after it.
    ++index;
}

void ThemeController::CameraChange_2D_3D() {
    ShowView(true);
    // The opening has faded these lines to 0.
    SetLineAlpha(1);
}

void ThemeController::UndoCameraChange() {
    Tween::KillAll(this);
    ShowView(true);
    ResetElement();
    isPortalAnimator = true;
    // After a cut, this goes back to the portal whose change is undone, so that UpdateData can
    // open it again; at 0 there is none before it.
    if (index > 0) --index;
}

void ThemeController::Init2DPortal(float time) {
    // Starts where the way out of 2D ends: the frames move off from 13.25 to 47.9 here, and
    // CameraChange_2D_3D later brings them back to 13.25.
    Place(all2DPortal, kFrameNear);
    MoveAll(all2DPortal, kFrameAway, time).Eased(animationCurve2DMove_One);
}

void ThemeController::CameraChange_2D_3D(float time, Portal& portal) {
    // The camera's own fade begins only when the frames have arrived.
    MoveAll(all2DPortal, kFrameNear, time).Eased(animationCurve2DMove).OnComplete([this, portal = Ref<Portal>(portal)] {
        gameControllerForRuntime->mainCamera->CameraChange_2D_3D(portal->TimeTwo2D());
    });
}

}  // namespace qv
