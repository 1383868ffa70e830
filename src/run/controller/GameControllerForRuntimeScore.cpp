// Judgements, pick-ups, hearts and progress.
#include <fmt/format.h>

#include "platform/motion/Animator.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/FollowMid.h"
#include "run/map/GameMap.h"
#include "run/view/ThemeController.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/bd_const.h"
#include "ui/hud/InternalUIController.h"

namespace qv {
namespace {

constexpr int kStreakCombo = 5;
// Passed in place of a theme index to hide the streak effect.
constexpr int kNoStreak = -1;
constexpr int kHeartsForVideo = 2;
constexpr float kAsGoodAsFinished = 0.98f;

int BonusHearts(const RoleAssets& assets) { return assets.RoleAttributeType == AttributeType::Hp ? assets.HP : 0; }

// Gives 2 hearts with 0 or 1 three-star songs, 1 with two, and none from three on.
int BeginnerHearts(int threeStarSongs) { return std::clamp(3 - threeStarSongs, 0, 2); }

}  // namespace

// Each perfect is worth the combo it makes, so the combo is raised before the score: five in a row
// earn 1 + 2 + 3 + 4 + 5 = 15 points, and the fifth starts the streak.
bool GameControllerForRuntime::Perfect(bool isVibrate) {
    ++perfectNUmber;
    ++doubleHitNumber;
    themeController->SetCombo(Judgement::Perfect, doubleHitNumber);
    AddScore(doubleHitNumber, isVibrate);
    const bool isStreak = doubleHitNumber >= kStreakCombo;
    themeController->ShowHidePerfect(isStreak ? Theme : kNoStreak);
    return isStreak;
}

// Ends the combo yet still earns a point, so the next perfect is worth 1 again.
void GameControllerForRuntime::Great(bool isVibrate) {
    BreakCombo(Judgement::Great);
    AddScore(1, isVibrate);
}

void GameControllerForRuntime::Miss() { BreakCombo(Judgement::Miss); }

void GameControllerForRuntime::BreakCombo(Judgement judgement) {
    doubleHitNumber = 0;
    themeController->SetCombo(judgement, 0);
    themeController->ShowHidePerfect(kNoStreak);
}

void GameControllerForRuntime::AddScore(int points, bool isVibrate) {
    currentGameData.Score += points;
    Hud().SetScoresUI(currentGameData.Score, false);
    if (isVibrate) Vibrate();
}

void GameControllerForRuntime::OnPick(BaseBall&) { SetEndCoinsNumber(++currentGameData.Coin); }

void GameControllerForRuntime::OnPickCoin(BaseBall&) {
    ++currentGameData.Coin;
    Vibrate();
}

void GameControllerForRuntime::ProgressEffect(int) {
    if (mainBall) OnPick(*mainBall);
}

void GameControllerForRuntime::SetEndCoinsNumber(int value) { Hud().SetCoinsNumber(value); }

// Adds up the base hearts, those of cat and board if their attribute is Hp, the beginner's hearts
// and 2 for `isPlayAd`. It sets `hp` afresh, so calling it during a run would undo lost hearts.
void GameControllerForRuntime::SetRoleHP(const RoleAssets& assets, const RoleAssets& assetsVehicle) {
    const GameCacheData& cache = *GameCacheData::Instance;
    hp =
        bd_const::IntHP + BonusHearts(assets) + BonusHearts(assetsVehicle) + BeginnerHearts(cache.GetThreeStarNumber());
    if (cache.isPlayAd) hp += kHeartsForVideo;
    Hud().HPInit(hp, false);
}

void GameControllerForRuntime::ReduceHP() {
    if (mainBall->IsInvincible || mainBall->Is2D || Finish) return;
    --hp;
    Miss();
    Hud().SetPlayerHPUI(-1, hp);
    // The last heart brings no invincibility, so TestFalls can then let the cat fall to its end.
    if (hp <= 0) return;

    const Node* flash = mainBall->node().Find("Hit/Animation");
    if (auto* animator = flash ? flash->Get<Animator>() : nullptr) animator->Play(fmt::format("Hit_{0}", ThemeIdx));
    mainBall->ShowHideInvincible(true);
    Hud().ShowInvincibleTime(bd_const::InvincibleTime);
}

void GameControllerForRuntime::UpdateProgress(bool finish) {
    // Counts within the current pass: at depth 300 with a length of 200, pass 1 stands at 1.5 - 1
    // = 0.5.
    float progress = BallDepth() / currentGameData.MaxLength - currentGameData.IfiniteCount;
    // At the finish, 0.985 is rounded up to 1, while 0.9 stays as it is.
    if (finish && progress >= kAsGoodAsFinished) progress = 1;
    currentGameData.Progress = progress;
    Hud().SetStarUI(progress);
}

void GameControllerForRuntime::UpdateFollows(BaseElement& gos) {
    // Does nothing if no element follows or the next one is of another type.
    if (auto* bead = dynamic_cast<FollowMid*>(map->FollowAfter(gos))) bead->PlayParticle();
}

}  // namespace qv
