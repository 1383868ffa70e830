#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class LoginRewardItem;
class SongPreview;
struct LandReward;
struct LoginBonus;
struct Sprite;

// The login calendar: one prize a day along a week of seven cards, with its gold doubled for a video. A day that is
// missed costs nothing, and the last week repeats.
class LoginRewardUIPanel : public Component {
public:
    Ref<Button> rewardButton;
    Ref<Button> doubleRewardButton;
    Ref<Button> closeButton;
    Ref<Node> goTomorrow;  // Stands in for the claim buttons on a day that has been claimed.
    Ref<Node> goTips;      // Says that there is no video.
    Ref<SongPreview> preview;

    // The first six cards. Each opening adds one of the two seventh cards: the first for a cat, the second for gold.
    std::vector<Ref<LoginRewardItem>> alItem;
    Ref<LoginRewardItem> loginBonusOne, loginBonusTwo;
    Ref<LoginRewardItem> loginRewardItem;  // The card that the next claim takes.

    void Show(bool automatic);
    void Hide();
    // Today's prize is still to be claimed.
    bool IsReward() const { return isReward; }
    // The day of the week on show, counted from 0; null outside the week.
    const LandReward* LoginBonusData(int index) const;
    void PlayMusic(const std::string& musicName, LoginRewardItem& card);
    Sprite PlayMusicRawImagePosShow() const;
    static void ChangeLayer(Node& root, int layer);

    void OnStart() override;

private:
    void BeginDay();
    void LayOutWeek();
    void ShowClaimButtons(bool shown);
    void OfferClaimOrClose(bool isDue);

    void CloseButtonClick() { Hide(); }
    void RewardButtonClick();
    void DoubleRewardButtonClick();
    void PlayVideoRewards();
    // There is no video; it was closed; it could not be shown.
    void FilailTap();
    void HideReward() { KeepClaimOpen(); }
    void DisplayFilailReward() { KeepClaimOpen(); }
    void KeepClaimOpen();
    void Claim(bool doubled);
    void Grant(const LandReward& day, bool doubled);
    // The coins have arrived.
    void LoginAction() { Hide(); }

    const LoginBonus* loginBonus = nullptr;  // The week on show.
    bool isReward = false;
    bool isAuto = false;
};

}  // namespace qv
