/*
 * Builds the row of hearts, follows gains and losses in it, and counts down invincibility.
 * numberHp is both the count of hearts lost and the index of the next one to lose, so LoseHearts
 * walks up HPList and GainHearts walks back down. Both then work out energy afresh from the row's
 * size and numberHp. Init zeroes numberHp; HPInit does not.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/view/New3DUi.h"
#include "run/view/ThemeController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "ui/currency/GoldMoveAnimator.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/HeartIcon.h"
#include "ui/hud/InternalUIController.h"

namespace qv {

void InternalUIController::HPInit(int number, bool isAddHp) {
    ClearHearts();
    for (int i = 0; i < number; ++i) {
        HeartIcon& heart = Instantiate<HeartIcon>(goHp, goParentHp);
        // Each new heart goes to the front of its siblings, so the first in HPList, which is lost
        // first, ends up last among them, and the hidden one first.
        heart.node().SetSiblingIndex(0);
        HPList.push_back(heart);
    }
    energy = number;

    // The two that were bought stand just before the hidden last one.
    const int lit = isAddHp ? number - 3 : number;
    // With 5 hearts, two of them bought, 0 and 1 are lit at once, 3 and 2 fly in, and 4 is hidden.
    for (int i = 0; i < lit; ++i) HPList[i]->fill->SetActive(true);
    if (isAddHp) {
        StartRoutine(SendHeart(number - 2));
        StartRoutine(SendHeart(number - 3));
    }
    if (!HPList.empty()) HPList.back()->node().SetActive(false);
}

void InternalUIController::ClearHearts() {
    for (const auto& heart : HPList) {
        heart->node().SetActive(false);
        heart->node().Destroy();
    }
    HPList.clear();
}

HeartIcon* InternalUIController::HeartAt(int index) const {
    return index >= 0 && index < std::ssize(HPList) ? HPList[index].Pointer() : nullptr;
}

Routine InternalUIController::SendHeart(int index) {
    co_await Seconds(0.2f);
    // The index is looked up only after the wait, so a row cleared meanwhile gives no target and
    // no flying heart.
    CreateLove(index);
    startPlayUIPanel->PlayVideoButtonHide();
}

void InternalUIController::CreateLove(int index) {
    const HeartIcon* target = HeartAt(index);
    if (!target) return;
    auto& love = Instantiate<GoldMoveAnimator>(goLove, &node());
    love.node().SetPosition({startPlayUIPanel->GetStartLovePos(), 0});
    love.InternalLoveMove(Vec2(target->node().Position()), index);
}

void InternalUIController::HpAnimatorShow(int index) {
    if (HeartIcon* heart = HeartAt(index)) heart->SetLit(true);
}

void InternalUIController::SetPlayerHPUI(int number, int hp) {
    GameCacheData& cache = *GameCacheData::Instance;
    // In the guide song the hearts do not change and no loss is tracked.
    if (cache.InternalGuide == 0 && cache.PlayerPlayMusicID() == cache.GuideMusicName) return;
    if (hp <= 0) {
        isStay = true;
        DeathAudio();
        energy = 0;
    }
    if (number > 0) GainHearts(number);
    // Once the whole row is lost, further falls are neither counted nor reported.
    if (number < 0 && numberHp < std::ssize(HPList)) LoseHearts(-number);
}

void InternalUIController::GainHearts(int count) {
    // With two lost, the first step lights heart 1 and the next heart 0, the reverse of the order
    // of loss.
    for (int i = 0; i < count; ++i) HpAnimatorShow(--numberHp);
    energy = static_cast<int>(HPList.size()) - numberHp;
}

void InternalUIController::LoseHearts(int count) {
    for (int i = 0; i < count; ++i) {
        if (HeartIcon* heart = HeartAt(numberHp++)) heart->SetLit(false);
    }
    // One call is one fall, however many hearts it costs. This and energy must be up to date
    // before Level_MIss reports them.
    ++missTimes;
    energy = static_cast<int>(HPList.size()) - numberHp;
    Level_MIss(1, false);
}

void InternalUIController::Level_MIss(int types, bool isDoubles) const {
    GameCacheData& cache = *GameCacheData::Instance;
    // A fraction, which is reported as a whole percentage with the rest cut off: 0.456 goes out as
    // 45.
    const float progress = gameControllerForRuntime->currentGameData.Progress;
    AnalyticsUtility::Track_Level_MIss(cache.PlayerPlayMusicID(), ProgressStarShow(progress), energy, isEnergy,
                                       duration, static_cast<int>(progress * 100), types, isDoubles, missTimes,
                                       cache.playLevelType);
}

void InternalUIController::HpHide() {
    goParentHp->SetActive(false);
    goSkill->SetActive(false);
    returnButton->node().SetLocalScale(0);
}

void InternalUIController::NewHpShowHide(bool isShow) { goNewHp->SetLocalScale(isShow ? 1 : 0); }

void InternalUIController::DeathAudio() {
    audioSourceInternal->volume = GameCacheData::Instance->SoundSwitch();
    audioSourceInternal->Play();
}

void InternalUIController::ShowInvincibleTime(float /*time*/) {
    // Starting again while it runs gives the full time anew instead of adding to it.
    numberInvincibleTime = 0;
    themeController->new3DUi->ShowInvincible();
    isInvincible = true;
}

void InternalUIController::CountDownInvincibility() {
    New3DUi& marker = *themeController->new3DUi;
    numberInvincibleTime += Time::Delta();
    if (numberInvincibleTime >= bd_const::InvincibleTime) {
        isInvincible = false;
        numberInvincibleTime = 0;
        marker.HideInvincible();
        if (const auto& ball = gameControllerForRuntime->mainBall) ball->ShowHideInvincible(false);
    }
    // On the last frame the elapsed time is already back at 0, so the marker, just hidden, is set
    // to the full time again.
    marker.UpdateInvincibleTime(std::ceil(bd_const::InvincibleTime - numberInvincibleTime));
}

}  // namespace qv
