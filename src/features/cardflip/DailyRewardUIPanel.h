#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "shell/records/Rewards.h"

namespace qv {

class Animator;
class Button;
class Label;
class NewRewardItem;
class SongPreview;
struct Sprite;

// The card flip: nine cards lie face down. The first that the player turns is free and shows what the others hold;
// each further one costs a video.
class DailyRewardUIPanel : public Component {
public:
    std::vector<Ref<NewRewardItem>> goList;
    Ref<Animator> startAnimator;
    Ref<Button> closeButton, playVideoButton;
    Ref<Label> numberText;  // Cards left.
    Ref<Label> OverText;    // All are taken.
    Ref<Node> goText;       // Asks for a pick.
    Ref<Node> goTimer;      // Keeps presses off the cards while they turn face down again.
    Ref<Node> goTap;        // There is no video.
    Ref<SongPreview> preview;
    int playNumber = 9;  // Cards in an opening.

    void Show(bool isAuto);
    void Hide();

    int RewardNumber() const { return rewardNumber; }
    // A card was taken. Answers how many have been.
    int UpdateRewardNumber();

    // The prize of the free card: a cat until the player's first big win (`GameFirst`), and a lesser sum after it.
    RewardData GameFirstRewradData();
    RewardData FirstRewradData() const;
    // The prize of one of the other cards.
    RewardData LastRewardData();

    void PlayMusic(const std::string& musicName, NewRewardItem& card);
    Sprite PlayMusicRawImagePosShow() const;

    void OnCreate() override;

private:
    static constexpr const char* kAdsType = "AdFlop";

    void RewradData();  // Builds the pools.
    Routine OfferAnother();
    void PlayVideoButtonClick();
    void PlayVideoRewards();
    void StopPreview();

    bool isAuto = false;
    bool isStart = true;   // No card has been taken in this opening.
    int rewardNumber = 0;  // Cards taken in it.

    int goldMaxNumber = 0;
    std::vector<RewardData> goldRewardDataList;
    std::vector<RewardData> gameFirstDataList, freeFirstDataList;  // For the free card.
    std::vector<RewardData> musicRoleRewardData;                   // For the others.
};

}  // namespace qv
