#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "run/controller/BaseGameController.h"
#include "ui/root/NumberCounter.h"

namespace qv {

class Animator;
class AudioSource;
class Button;
class GameControllerForRuntime;
class HeartIcon;
class InternalStartPlayUIPanel;
class Label;
class PortalMask;
class ProgressScoreUIPanel;
class StarCrownShowAnimator;
class ThemeController;

// The heads-up display of a run: hearts, progress bar, score, coins, and the pause and return buttons. It also pauses
// the run when the app loses focus, and keeps the figures that the run's analytics report.
class InternalUIController : public Component {
public:
    Ref<ProgressScoreUIPanel> progressScoreUIPanel;
    Ref<Button> stopButton;    // Pauses.
    Ref<Button> returnButton;  // Gives the run up.
    Template goHp;             // One heart.
    Ref<Node> goParentHp;
    Ref<Node> goNewHp;  // Around the row of hearts.
    Template goLove;    // A bought heart on its way to the row.
    Ref<Node> goCoins;
    Ref<Label> goCoinsText;
    Ref<Animator> coinsAnimator;
    Ref<AudioSource> audioSourceInternal;  // The sound of the last heart going.
    Ref<PortalMask> portalMask;
    Ref<Node> skillBg;  // Where collected pick-ups fly to.
    Ref<Node> goSkill;
    Template goSkillItem;
    Ref<Node> skillItemParent;
    Ref<Animator> comboAnimator;
    std::vector<Ref<Label>> comboText;
    std::vector<Ref<StarCrownShowAnimator>> starCrownList;

    int energy = 1;               // Hearts standing, with the hidden last one.
    bool isEnergy = false;        // Two extra hearts were bought.
    int duration = 0;             // Whole seconds played, rounded up.
    bool isStop = true;           // The clock behind `duration` stands still.
    int missTimes = 0;            // Falls in this attempt.
    bool isStay = false;          // The run is lost, and the revive panel is not up yet.
    bool isInsertScreen = false;  // An interstitial is on screen.

    // Readies the display for a new attempt, and shows the home screen over it.
    void Init(Ref<GameControllerForRuntime> controller, bool isDeath);
    void Hide();

    // Hearts. The row shows one fewer than there are: losing the hidden one ends the run.

    // With `isAddHp`, two of them were just bought and fly in.
    void HPInit(int number, bool isAddHp);
    // `number` hearts were gained, or lost if it is negative, which leaves `hp`.
    void SetPlayerHPUI(int number, int hp);
    // Lights one heart.
    void HpAnimatorShow(int index);
    void HpHide();
    void NewHpShowHide(bool isShow);
    void DeathAudio();
    // It always lasts `bd_const::InvincibleTime`.
    void ShowInvincibleTime(float time);

    // Score, progress and coins

    void SetScoresUI(float scoreValue, bool isStart);
    void SetStarUI(float progress);
    void SetCoinsNumber(int value);
    void ShowHideCoins(bool isShow);
    void CreateSkillEffect(Vec3 pos, int index, int goldTYpe, int pickable);
    // A collected pick-up has arrived at the counter.
    void GoldAnimator(int type);
    void SetCombo(bool isPrefact, int number);
    void HideScoresUI();
    void ReductionPhase();
    // An icon in the skill area, which is taken back after a second.
    Node& GetSkillItem();

    // What the screens over the run ask of the display

    // Shows the return button, which stays hidden throughout the first-run guide, or hides it.
    void StopButtonHide(bool isShow);
    // Shows or hides the progress bar and the coin counter.
    void StartShowHide(bool isShow);
    // The home screen is up; it has gone for a run.
    void InitInternalUIAnimator();
    void InternalUIStartAnimator();
    // Fresh markers; the markers of a run that goes on, or with `isShow` an empty bar.
    void InternalUIStartAnimatorStart();
    void InternalUIStartAnimatorDeath(const BaseGameController::GameData& gameData, bool isShow);
    void ShutBG();
    void ShowHideLoad(bool isShow);
    void InitDurationStop(bool isstop) { isStop = isstop; }

    // The run's stars at this progress, with those of its completed endless passes.
    int ProgressStarShow(float value) const;

    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

private:
    void Show();
    void ShowHeartsAndReturn();
    void CountDownInvincibility();

    void ClearHearts();
    void GainHearts(int count);
    void LoseHearts(int count);
    HeartIcon* HeartAt(int index) const;
    Routine SendHeart(int index);
    void CreateLove(int index);
    void Level_MIss(int types, bool isDoubles) const;

    bool IsRunUnderWay() const;
    void OpenPausePanel(bool isForce);
    void StopButtonClick();
    void ReturnButtonClick();
    void ReturnHomeMethod();

    void InitSkillData();
    Routine RecoveryPool(Ref<Node> icon);

    Ref<GameControllerForRuntime> gameControllerForRuntime;
    Ref<ThemeController> themeController;
    Ref<InternalStartPlayUIPanel> startPlayUIPanel;
    int themeType = 1;

    std::vector<Ref<HeartIcon>> HPList;  // In the order in which they are lost.
    int numberHp = 0;                    // Hearts lost since the row was built.
    bool isInvincible = false;
    float numberInvincibleTime = 0;  // Seconds of it that have passed.
    float timeNumber = 0;            // Seconds played.
    std::vector<Ref<Node>> goSkillPool;
    NumberCounter coins_;
};

}  // namespace qv
