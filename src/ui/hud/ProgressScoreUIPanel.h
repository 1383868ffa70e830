#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "run/controller/BaseGameController.h"
#include "ui/root/NumberCounter.h"

namespace qv {

class Animator;
class Image;
class Label;
class NewStarItem;

// The score, and the bar that shows how far along the track the cat is. Three markers on the bar light up in turn:
// stars, then in the later passes of an endless run crowns and trophies.
class ProgressScoreUIPanel : public Component {
public:
    Ref<Label> scoreText;
    Ref<Label> scoreTextTwo;  // The score's glow.
    Ref<Animator> scoreTextAnimator;
    Ref<Image> scoreTextBG;
    Ref<Image> progressImage;
    Ref<Image> progressBG;  // Its pivot is its left end.
    Template goStar;
    Template goCrown;
    Template goTrophy;
    Ref<Node> goParent;

    // Puts up unlit markers for pass 1, 2 or 3.
    void InitEndlessMode(int number);
    void InitShow() { InitEndlessMode(1); }
    // Empties the bar and hides it.
    void InitHide();
    void Hide();
    void Show(const BaseGameController::GameData& gameData, bool isStart);

    // Jumps to the progress, with its markers already lit.
    void ProgressStarShow(float value);
    // Follows the run; a marker that is reached lights up.
    void ProgressUpDate(float progress);

    // Shows the value at once; counts up to it.
    void ScoreInit(int vlaue);
    void ScoreUpDate(float scoreValue);

    // The two colours behind the score.
    void DefaultPhase();
    void PhaseTransformation();

private:
    void ClearMarkers();

    std::vector<Ref<NewStarItem>> starList;
    int starCrownCount = 0;  // Markers lit by progress.
    NumberCounter score_;
    NumberCounter scoreTwo_;
};

}  // namespace qv
