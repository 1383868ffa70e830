/*
 * Draws the score and the progress bar with its three markers. InitEndlessMode builds the markers;
 * before that, and after InitHide, starList is empty and the progress calls do nothing. During the
 * run ProgressUpDate compares the stars for the progress with starCrownCount and animates a
 * change, while ProgressStarShow puts markers straight into their lit state.
 */
#include "ui/hud/ProgressScoreUIPanel.h"

#include "platform/motion/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/NewStarItem.h"

namespace qv {

void ProgressScoreUIPanel::InitEndlessMode(int number) {
    ClearMarkers();
    starCrownCount = 0;
    // Must come before marker.Hide below, because NewStarItem ignores a state while its node is
    // inactive.
    node().SetActive(true);

    const Template& look = number == 3 ? goTrophy : number == 2 ? goCrown : goStar;
    const Node& bar = progressBG->node();
    const float starWidth = bar.Size().x;
    const float starPosX = bar.AnchoredPosition().x;
    const float starPosY = bar.AnchoredPosition().y;
    for (int i = 0; i < 3; ++i) {
        auto& marker = Instantiate<NewStarItem>(look, goParent);
        // A bar that starts at -200 and is 400 wide puts a marker for 0.5 at x = 0.
        marker.node().SetAnchoredPosition(
            {starPosX + GameCacheData::Instance->GetStarCrownPercentage(i) * starWidth, starPosY});
        marker.Hide();
        starList.push_back(marker);
    }
}

void ProgressScoreUIPanel::ClearMarkers() {
    for (const auto& marker : starList) marker->Disable();
    starList.clear();
}

void ProgressScoreUIPanel::InitHide() {
    progressImage->fillAmount = 0;
    ScoreInit(0);
    ClearMarkers();
    Hide();
}

void ProgressScoreUIPanel::Hide() { node().SetActive(false); }

void ProgressScoreUIPanel::Show(const BaseGameController::GameData& gameData, bool isStart) {
    node().SetActive(true);
    ProgressStarShow(isStart ? 0 : gameData.Progress);
}

void ProgressScoreUIPanel::ProgressStarShow(float value) {
    if (starList.empty()) return;
    const int reached = GameCacheData::Instance->StarsForProgress(value);
    for (int i = 0; i < reached; ++i) starList[i]->Resident();
    progressImage->fillAmount = value;
}

void ProgressScoreUIPanel::ProgressUpDate(float progress) {
    if (starList.empty()) return;
    progressImage->fillAmount = progress;
    const int reached = GameCacheData::Instance->StarsForProgress(progress);
    // A rise animates the highest marker reached. A fall darkens one marker per call, so going
    // from 3 to 1 takes two calls, index 2 first and then index 1.
    if (reached > starCrownCount) {
        starCrownCount = reached;
        starList[reached - 1]->Show();
    } else if (reached < starCrownCount) {
        starList[--starCrownCount]->Hide();
    }
}

void ProgressScoreUIPanel::ScoreInit(int vlaue) {
    // Both labels must get the same value, or the glow would show a different number from the
    // score.
    score_.Set(scoreText, vlaue);
    scoreTwo_.Set(scoreTextTwo, vlaue);
}

void ProgressScoreUIPanel::ScoreUpDate(float scoreValue) {
    if (scoreTextAnimator->node().IsActiveInHierarchy()) scoreTextAnimator->Play("Score");
    score_.CountTo(scoreText, static_cast<int>(scoreValue), 0.2f).Unscaled();
    scoreTwo_.CountTo(scoreTextTwo, static_cast<int>(scoreValue), 0.2f).Unscaled();
}

void ProgressScoreUIPanel::DefaultPhase() { scoreTextBG->color = {0.011f, 0.796f, 0.843f, 1}; }

void ProgressScoreUIPanel::PhaseTransformation() { scoreTextBG->color = {0.988f, 0.886f, 0.411f, 1}; }

}  // namespace qv
