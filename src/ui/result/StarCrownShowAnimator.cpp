/*
 * Plays the reveal of one icon on the result screen, on a score line or on the home screen. The
 * first two work by flags: arming sets one, and the reveal clears it through std::exchange, so a
 * repeated call does nothing. The home screen uses a timer that OnFrame counts instead.
 */
#include "ui/result/StarCrownShowAnimator.h"

#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Image.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

constexpr float kDimAlpha = 0.3f;

}  // namespace

void StarCrownShowAnimator::SettlementEnd() {
    isSettlement = true;
    animator->node().SetActive(false);
}

void StarCrownShowAnimator::SettlementStart() {
    if (!std::exchange(isSettlement, false)) return;
    Reveal("Win_Star");
    audioSource->volume = GameCacheData::Instance->SoundSwitch();
    audioSource->Play();
}

void StarCrownShowAnimator::DataReduction() {
    // Two separate flags, so brightening and flourish are each spent on their own.
    isStart = isAnimator = true;
    SetSocketAlpha(kDimAlpha);
    animator->node().SetActive(false);
    node().SetLocalScale({0.7f, 0.7f, 1});
}

void StarCrownShowAnimator::Init() {
    if (!std::exchange(isStart, false)) return;
    // Unscaled time keeps both tweens running while game time is slowed or stopped.
    Tween::Value(this, kDimAlpha, 1, 0.3f, [this](float alpha) { SetSocketAlpha(alpha); }).Unscaled();
    Tween::Scale(node(), 1.3f, 0.3f).Unscaled();
}

void StarCrownShowAnimator::PlayAnimator() {
    if (std::exchange(isAnimator, false)) Reveal("ScoerLine");
}

// A new call starts the wait again from zero. With a time of 0 the icon pops in on the next frame.
void StarCrownShowAnimator::Init(float time) {
    isPlayAnimator = true;
    playAnimatorTime = time;
    playAniValue = 0;
}

void StarCrownShowAnimator::OnFrame() {
    if (!isPlayAnimator) return;
    playAniValue += Time::Delta();
    if (playAniValue < playAnimatorTime) return;
    isPlayAnimator = false;
    // Rest switches the animator off, so it has to be on again before a state is played.
    animator->SetEnabled(true);
    Reveal("Home_Star");
}

void StarCrownShowAnimator::HomeStarLoop() { Rest(true); }

void StarCrownShowAnimator::Normal() { Rest(false); }

void StarCrownShowAnimator::Reveal(const char* state) {
    animator->node().SetActive(true);
    animator->Play(state);
}

void StarCrownShowAnimator::Rest(bool lit) {
    animator->SetEnabled(false);
    goSatr->node().SetActive(lit);
    goSatr->color = Color::White(lit ? 1 : 0.5f);
}

void StarCrownShowAnimator::SetSocketAlpha(float alpha) { node().Get<Image>()->color = Color::White(alpha); }

}  // namespace qv
