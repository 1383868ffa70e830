/*
 * Passes score, progress and coin changes on to the widgets that show them, and lends out skill
 * icons. An icon moves in a circle: GetSkillItem takes it from goSkillPool, and RecoveryPool hides
 * it a second later and puts it back. InitSkillData empties the pool for a new attempt.
 */
#include <fmt/core.h>

#include "platform/motion/Animator.h"
#include "platform/widgets/Label.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/effects/SkillEffectAnimator.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/result/StarCrownShowAnimator.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void InternalUIController::SetScoresUI(float scoreValue, bool isStart) {
    if (isStart) {
        progressScoreUIPanel->ScoreInit(0);
    } else {
        progressScoreUIPanel->ScoreUpDate(scoreValue);
    }
}

void InternalUIController::SetStarUI(float progress) { progressScoreUIPanel->ProgressUpDate(progress); }

int InternalUIController::ProgressStarShow(float value) const {
    // One star in the third pass, after two completed ones, gives 1 + 3 * 2 = 7.
    return GameCacheData::Instance->StarsForProgress(value) +
           3 * gameControllerForRuntime->currentGameData.IfiniteCount;
}

void InternalUIController::ReductionPhase() { progressScoreUIPanel->DefaultPhase(); }

void InternalUIController::HideScoresUI() {
    for (const auto& icon : starCrownList) icon->DataReduction();
}

void InternalUIController::SetCombo(bool isPrefact, int number) {
    // A hit that is not perfect leaves the combo labels as they are.
    if (!isPrefact) return comboAnimator->Play("Great");
    // 5 still plays "Perfect", 6 to 10 play "Perfect2", and 11 upwards "Perfect3".
    comboAnimator->Play(number <= 5 ? "Perfect" : number <= 10 ? "Perfect2" : "Perfect3");
    for (const auto& label : comboText) label->text = fmt::format("X{}", number);
}

void InternalUIController::SetCoinsNumber(int value) { coins_.CountTo(goCoinsText, value, 0.5f).Unscaled(); }

void InternalUIController::ShowHideCoins(bool isShow) { goCoins->SetActive(isShow); }

void InternalUIController::CreateSkillEffect(Vec3 pos, int index, int goldTYpe, int pickable) {
    UIRoot().GetSkillEffectAnimator()->Create(pos, themeType, index, goldTYpe, pickable);
}

void InternalUIController::GoldAnimator(int type) {
    if (goCoins->IsActiveInHierarchy()) coinsAnimator->Play("Coins");
    // Runs even while the coin counter is hidden.
    gameControllerForRuntime->ProgressEffect(type);
}

Node& InternalUIController::GetSkillItem() {
    // The pool holds only icons at rest, so three requests within a second, starting from an empty
    // pool, make three icons.
    if (goSkillPool.empty()) goSkillPool.push_back(Instantiate(goSkillItem, skillItemParent).Stretch());
    Node& icon = *goSkillPool.front();
    goSkillPool.erase(goSkillPool.begin());
    icon.SetActive(true);
    StartRoutine(RecoveryPool(icon));
    return icon;
}

Routine InternalUIController::RecoveryPool(Ref<Node> icon) {
    co_await Seconds(1);
    icon->SetActive(false);
    goSkillPool.push_back(icon);
}

void InternalUIController::InitSkillData() {
    for (const auto& icon : goSkillPool) icon->Destroy();
    goSkillPool.clear();
}

}  // namespace qv
