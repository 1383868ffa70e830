#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Button;
class Label;

// Free gold for a video, a few times each day.
class GoldUIPanel : public Component {
public:
    static constexpr int kGrantsPerDay = 5;

    Ref<Node> goBG;  // The card.
    Ref<Label> goldText;
    Ref<Button> getButton;
    Ref<Button> closeButton;
    Ref<Node> goRed;  // The badge with the grants left today.
    Ref<Label> redText;
    Ref<Node> goSpent;  // Takes the button's place when none is left.
    Ref<Node> goTips;   // Says that there is no video.
    Ref<Node> startVec;

    // Opens the panel. `isAuto`: the player is short of gold rather than asking, so it stays shut if it has nothing to
    // give.
    void Init(bool isAuto);
    void Show();
    void Hide();

    void OnStart() override;

private:
    void ShowGrantsLeft(int left);
    void GetButtonClick();
    void CloseButton() { Hide(); }
    void FilailTips();
    void PlayVideoRewards();
};

}  // namespace qv
