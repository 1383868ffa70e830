#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Image;
class Label;
class LoginRewardUIPanel;
class PreviewControls;
struct LandReward;

// One day's card of the login calendar. It has a layout for each kind of prize.
class LoginRewardItem : public Component {
public:
    Ref<Node> goSelect;    // Marks the day that can be claimed.
    Ref<Node> goComplete;  // The shade over a claimed day,
    Ref<Node> goOne;       // and its check mark.
    // The day's name: on the plain card, on `goSelect` and on `goComplete`.
    Ref<Label> dayNumber, textDayOne, textDayTwo;

    Ref<Node> goGold;
    Ref<Image> headImage;
    Ref<Label> number;

    Ref<Node> goRole;
    Ref<Image> roleHead;
    Ref<Label> roleNameText;  // The gold that comes with the cat.

    // The seventh day's cards have no song layout.
    Ref<Node> goMusic;
    Ref<Image> musicHead;
    Ref<Label> musicNameText;  // The gold that comes with the song.
    Ref<PreviewControls> previewControls;

    // `index` is the card's place in the week, and `value` the days claimed in it.
    void Init(int index, LoginRewardUIPanel& panel, int value, const LandReward& day);
    // Puts the preview's play button back.
    void Fail();

    void OnStart() override;

private:
    void ShowPrize();
    void PlayButtonClick();

    const LandReward* landReward = nullptr;
    Ref<LoginRewardUIPanel> loginRewardUIPanel;
};

}  // namespace qv
