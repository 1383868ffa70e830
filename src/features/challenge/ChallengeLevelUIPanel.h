#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Button;
class Image;
class Label;
struct datatable_level;

// The daily challenge: one hard song a day, played in endless mode, with a tier of gold at 3, 6 and 9 stars. The screen
// has a start view that leads into the song, and a result view that pays and leads back.
class ChallengeLevelUIPanel : public Component {
public:
    // The start view.
    Ref<Node> goBG, goTitle, goStart;
    Ref<Label> musicNameText;
    Ref<Image> musicHead;
    Ref<Button> closeButton;
    Ref<Button> adButton;       // The day's first entry takes a video,
    Ref<Button> levelInButton;  // and later ones do not.
    Ref<Node> goStartTips;      // Says that there is no video.

    // The tiers along the star bar, in both views.
    Ref<Image> progressImage;
    std::vector<Ref<Image>> scoresImageList;  // Enabled once the tier is reached.
    std::vector<Ref<Label>> goldTextList;
    std::vector<Ref<Node>> duigouLsit;  // The check marks of paid tiers.
    Ref<Node> rewardOneRect, rewardTwoRect;

    // The result view.
    Ref<Node> goBGOver, goEnd;
    Ref<Node> goGoldShowText;
    Ref<Label> goldShowText;
    Ref<Node> goNoGold;
    Ref<Button> getNormalButton;
    Ref<Button> getDounleButton;  // Twice the gold for a video.
    Ref<Button> overCloseButton;  // The way out when there is no gold.
    Ref<Node> goEndTips;

    // The grand prize of a nine-star result.
    Ref<Node> goGet;
    Ref<Label> goGetText;
    Ref<Image> getImage;
    Sprite spriteOne, spriteDuoble;  // For a plain claim and a doubled one.
    Ref<Button> getButton;
    Ref<Node> startGold;

    // `isOver` asks for the result of a run with so many `stars`; `count` is the day's best before it. `type` is 1 when
    // the result lies over the settlement. `isPop` tells analytics that the screen opened by itself.
    void Show(bool isOver, int stars, int type, int count, bool isPop);
    void AutoShow();
    void Hide();

    void OnStart() override;

private:
    void ShowStart(bool isPop);
    void ChooseSong();
    void CloseButtonClick();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailTap();
    // Enters the challenge.
    void LevelInButton();

    void ShowTiers();
    float ProgressImageNumber();
    void ProgressAnimatorTwo(int count, int stars);
    void LightMarkers(int count);

    void ShowResult(int count);
    void RewardsData();
    void GetNormalButtonClick();
    void GetDounleButtonClick();
    void PlayVideoEndRewards();
    void FilailTapEnd();
    void TakeGold(bool isDouble);
    void GetButtonClick();
    void TokenMoveAnimator(int tokenNumber, const Node& start, bool isDouble);
    void ChallengeLevelGoldAnimatorEnd();
    void UIPanelOver(bool isDouble);
    void OverCloseButtonClick();
    void LeaveResult();

    const datatable_level* musicInfoItem = nullptr;  // Today's song.
    int showType = 0;
    int star = 0;
    int rewardType = 0;        // The result's tier.
    int goldNumber = 0;        // What the result pays, undoubled.
    bool isRewrd = false;      // That gold is still to be taken.
    bool isRewrdGet = false;   // The grand prize is still to be collected.
    bool isGetDouble = false;  // The grand prize on show is a doubled one.
    bool isNewDouble = false;  // So are the coins in flight.
    bool isAuto = false;
    Tween barTween_;
};

}  // namespace qv
