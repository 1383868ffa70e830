#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class Label;

// Asks the player, once, to rate the game. Four or five stars lead on to the store's review, and then to some gold.
class RateUsUIPanel : public Component {
public:
    Ref<Node> goAsk;                  // The question, with the stars and both answers.
    std::vector<Ref<Node>> starList;  // The lit stars.
    Ref<Button> submitButton;
    Ref<Button> notNowButton;

    Ref<Node> goGet;                 // The reward, which takes the question's place.
    Ref<Node> diamondRectTransform;  // Its icon.
    Ref<Label> rewardsText;
    Ref<Button> getButton;

    // `automatic`: opened by the pop-up queue, which goes on when the panel closes.
    void Show(bool automatic);
    void Hide();
    // Chooses so many stars.
    void ButtonClick(int value);
    void OpenReview() { IE_Review(); }

    void OnStart() override;

private:
    void NotNowButtonClick();
    void SubmitButtonClick();
    void GetButtonClick();
    // Asks the store for its review flow, and goes through it.
    void IE_Review();
    void LaunchReview(const std::string& reviewInfo);
    void ShowReward(bool shown);

    int starNumber = 0;
    bool isAuto = false;
};

}  // namespace qv
