/*
 * Holds the state and common behaviour of a track element: set-up, pop-in, scoring and theme
 * models. `PreInitialize` copies the level's data and `Initialize` works out positions from it, so
 * they run in that order. `ResetElement` repeats the part that a new pass needs. Scoring, effects
 * and theme models go through the current level controller, which must exist by then.
 */
#include "run/elements/BaseElement.h"

#include "platform/contacts/Collider.h"
#include "platform/motion/Animator.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/view/ThemeController.h"

namespace qv {
namespace {

constexpr float kPopInSeconds = 0.5f;

}  // namespace

GameControllerForRuntime& BaseElement::Controller() { return *GameControllerForRuntime::Current(); }

void BaseElement::PreInitialize(const ElementData& data) {
    cubeType = data.CubeType;
    CameraType = data.cameraType;
    musicTime = data.musicTime;
    blendTimeSwitch = data.blendTime;
    istheme = data.istheme;
    isBreak = data.isBreak;
    updateType = data.updateType;
    begin = data.begin;
    end = data.end;
    mstartPos = data.mstartPos;
    mfendPos = data.mfendPos;
    msLeft = data.msLeft;
    // The node must already stand where it is laid.
    initPosition = node().Position();
}

void BaseElement::Initialize() {
    SetCollider();
    // `ResetAfter` reads `startX` and moves a slide to its start, so `cacheX` is taken after it:
    // for a slide laid at x = 2 with an offset of -3, both are -1.
    startX = node().Position().x + mstartPos.x;
    ResetAfter();
    cacheX = node().Position().x;
    Renew();
}

void BaseElement::ResetElement() {
    SetX(cacheX);
    Renew();
    PlayAnimator("Idel");
}

void BaseElement::Renew() {
    update = true;
    endlessModeNumber = 0;
    isPlayAnimator = true;
    InitAnimator();
    HideEffects();
}

void BaseElement::SetX(float x) {
    const Vec3 position = node().Position();
    node().SetPosition({x, position.y, position.z});
}

void BaseElement::SetDepth(float depth) { node().SetPosition({Vec2(node().Position()), depth}); }

// With a range of 0.5 at x = 2, 1.5 to 2.5 counts, ends included.
bool BaseElement::IsPerfect(float posX) const { return std::abs(node().Position().x - posX) <= perfectRange; }

void BaseElement::SetCollider() { colliders = node().Get<Collider>(); }

bool BaseElement::GetCollider() const { return colliders->IsEnabled(); }

void BaseElement::SetColliderEnabled(bool enabled) { colliders->SetEnabled(enabled); }

void BaseElement::InitAnimator() {
    // A tween still running would scale the element up again.
    popIn_.Kill();
    if (cubeType != CubeType::None && cubeType != CubeType::Portal) node().SetLocalScale(0);
}

void BaseElement::StartAnimator() {
    // Further calls do nothing until `Renew` sets the flag again.
    if (!std::exchange(isPlayAnimator, false)) return;
    popIn_ = Tween::Scale(node(), 1, kPopInSeconds).Eased(Ease::OutQuad);
}

void BaseElement::EndAnimator() {
    isPlayAnimator = false;
    node().SetLocalScale(1);
}

void BaseElement::ShowEffect() { ShowOnly(goModelEffect, Controller().Theme); }

void BaseElement::ShowGreatEffect() { ShowOnly(goModelGreatEffect, Controller().Theme); }

void BaseElement::HideEffects() {
    SetActive(goModelEffect, false);
    SetActive(goModelGreatEffect, false);
}

void BaseElement::Judge(bool isPerfect) {
    isPerfect ? ShowEffect() : ShowGreatEffect();
    Score(isPerfect);
}

void BaseElement::Score(bool isPerfect) {
    if (isPerfect) {
        Controller().Perfect(true);
    } else {
        Controller().Great(true);
    }
}

Animator* BaseElement::ThemeAnimator() const {
    // Null if the theme has no model or its model is inactive, so callers check.
    const std::size_t theme = Controller().Theme;
    return theme < goModel.size() && goModel[theme]->IsActive() ? goModel[theme]->Get<Animator>() : nullptr;
}

void BaseElement::PlayAnimator(std::string_view isPlayName) {
    if (Animator* animator = ThemeAnimator()) animator->Play(isPlayName);
}

void BaseElement::SetAimator() {
    // Must follow `ModelShowHide`, which saves the time but ends by playing "Idel".
    if (Animator* animator = ThemeAnimator()) animator->Play("Tile", animatorTime);
}

void BaseElement::ModelShowHide(bool isShow, bool isALL, bool isAnimator) {
    if (isALL) return SetActive(goModel, isShow);
    for (int theme = 0; theme < std::ssize(goModel); ++theme) {
        const bool isCurrent = theme == Controller().Theme;
        // The outgoing model's progress is read before it is switched off. The controller's theme
        // must already be the new one.
        const auto* leaving = isShow && isAnimator && !isCurrent ? goModel[theme]->Get<Animator>() : nullptr;
        if (leaving) animatorTime = leaving->NormalizedTime();
        goModel[theme]->SetActive(isCurrent == isShow);
    }
    PlayAnimator("Idel");
}

void BaseElement::ThemeChange() {
    // Themes are 0 and 1, so this swaps them.
    if (istheme) Controller().ThemeChange(1 - Controller().Theme, false);
}

// Takes the mark over from the caller and clears it there, so that it is used once.
void BaseElement::SetTheme(bool& isthemes) { istheme = std::exchange(isthemes, false); }

void BaseElement::PortalAnimator() {
    Controller().themeController->PortalAnimator(cubeType == CubeType::JumpAccent || cubeType == CubeType::Partner);
}

}  // namespace qv
