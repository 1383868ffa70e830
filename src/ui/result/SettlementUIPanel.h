#pragma once

#include <string>
#include <vector>

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "run/controller/BaseGameController.h"
#include "ui/root/NumberCounter.h"

namespace qv {

class AudioSource;
class Button;
class Label;
class StarCrownShowAnimator;

// The result screen. Opening it settles the run: records, counters and the next song. The player then takes the gold as
// it is, or for a video multiplied by the band that a sweeping pointer is stopped on.
class SettlementUIPanel : public Component {
public:
    // How far the pointer sweeps to either side.
    static constexpr float kSweep = 430;

    // A stretch of the pointer's way, which reaches to where the next begins.
    struct Band {
        float from;
        int multiple;
    };
    static constexpr Band kBands[] = {{-kSweep, 3}, {-331, 4}, {-203, 2}, {-65, 5}, {70, 2}, {200, 4}, {335, 3}};
    static int MultipleAt(float x);

    Ref<Label> musicNameText;
    Ref<Label> scoreText;
    Ref<Node> goBest;
    std::vector<Ref<Node>> allGoStar;                    // The groups of stars, crowns and trophies,
    std::vector<Ref<StarCrownShowAnimator>> goStarList;  // and their nine icons.
    Ref<Node> rewardsImage;                              // The pointer.
    Ref<Label> multipleText;
    Ref<Label> playGoldText;   // What the video would pay now.
    Ref<Label> plainGoldText;  // What declining it pays.
    Ref<Button> ad_Button;
    Ref<Button> noThanksButton;
    Ref<Node> goNewTips;  // Says that there is no video.
    Ref<Node> goGoldStartPosition;
    Ref<Node> goVictoryParticle;  // Comes with the last icon.
    Ref<AudioSource> mainAudioSource;
    float uiSpeed = 1.5f;   // Seconds that the score counts up.
    float showTime = 0.5f;  // Seconds from one icon to the next.
    Ease dotEase = Ease::Linear;

    void Show(const BaseGameController::GameData& run);
    // Leaves for the next song.
    void NextButtonCilck();
    void Hide();
    void WheelPausePlay(bool isPlay);

    void OnCreate() override;
    void OnStart() override;

private:
    int StarCrownSettlementMethods(float progress);
    void SetScore(int scoreValue);
    void NewNewStarCrownTrophyAnimator(int value);
    Routine RevealIcons();
    int EndlessBonus() const;
    void ReportVictory() const;
    void AdvanceGuide() const;
    void ChooseNextSong(int challengeBest);

    void OfferGold();
    Routine OfferDecline();
    void SweepWheel();
    void MovePointer(float x);
    int PlainGold() const;
    void NoThanksButtonClick();
    void Ad_ButtonClcik();
    void PlayVideoAdRewards();
    void NewFilailTap();
    void ResumeWheel();
    void Pay(int gold, const std::string& source, bool isMultiplied);
    void SkinUIPanelShow();
    Routine LeaveNextFrame();

    BaseGameController::GameData gameData;                        // With the base gold in `ScoreNoConver`.
    int sumStarCrownCount = 0;                                    // The run's stars with its endless bonus: 0 to 9.
    bool isFirst = false;                                         // The song had no three-star result before.
    bool isRewards = false;                                       // The gold has been taken.
    std::vector<Ref<StarCrownShowAnimator>> starCrownTrophyList;  // The icons to reveal.
    int multiple = 0;
    float stoppedAt_ = 0;  // Where the pointer stood when the video was asked for.
    float roleGoldAddPercent = 0;
    float vehicleGoldAddPercent = 0;
    NumberCounter tweener;
    Tween dtweenOne;  // The sweep to the right,
    Tween dtweenTwo;  // and back.
};

}  // namespace qv
