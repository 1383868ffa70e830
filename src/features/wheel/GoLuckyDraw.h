#pragma once

#include <string>
#include <vector>

#include "features/unlocking/Belonging.h"
#include "features/wheel/WheelOdds.h"
#include "platform/scene/Component.h"
#include "platform/storage/Pref.h"
#include "platform/widgets/Sprite.h"
#include "shell/assets/AssetSlot.h"
#include "shell/records/Rewards.h"

namespace qv {

class Button;
class Image;
class Label;
class PrizeView;
struct datatable_level;

// The lucky wheel: a highlight runs round eight boxes and stops on the prize. There are three draws a day, the first
// free and the others for a video each.
class GoLuckyDraw : public Component {
public:
    Ref<Image> transparentBox, transparentBox_2;  // The highlight: its glow and its rim.
    int deviation = 120;                          // How far below a box's local position the highlight's lies.
    std::vector<Ref<Node>> boxList;
    std::vector<Ref<Label>> boxListText;
    std::vector<Ref<Image>> allImage;
    Ref<Image> musicImage, roleImage, boxImage;
    Ref<Image> roleBoxImage;  // The gift that stands in when no cat or board is left.

    Ref<Button> freeButton, PlayVideoButton, closeButton;
    Ref<Button> button_Bg;   // Takes their place when no draw is left.
    Ref<Node> goNumberText;  // Holds the two counters of draws left.
    Ref<Label> numberText, numberTextFree;
    Ref<Node> goTip;
    Ref<Label> goTipText;

    Ref<Node> BG_2Number;  // Celebrates a box of gold.
    Ref<Label> wonGoldText;
    Ref<Node> bg_2;  // The result panel, for every other prize.
    Ref<PrizeView> result;
    Ref<Button> closeButton_2;

    Event<> onStep;  // The highlight sets out for the next box.
    WheelOdds odds;
    int conversionNumber = 3;  // Draws a day.
    bool isRotate = false;

    void Show(bool isAuto, bool isClick);
    // On a new day, forgets how often the wheel has opened by itself.
    void ResetDataTime();
    // Only reports it; the wheel stays as it is.
    void LuckySpin_Quit(const std::string& CType);

    void OnCreate() override;

private:
    static constexpr int kNoBox = -1;
    static constexpr const char* kUnpaidBoxKey = "GoLuckyDrawUnpaidBox_";
    static constexpr const char* kNothing = "Null";
    static constexpr const char* kAdsType = "AdLuckySpin";

    void InitData();
    void ShowDrawsLeft();
    void ReportEntry(bool isClick);
    int DrawsUsed() const;
    void ShowTip(int textId);
    void CloseButtonClick();
    void Hide();

    // What the boxes hold.
    void FillBoxes();
    void SetMusicData();
    void SetRoleData();
    bool IsEmpty(int box) const;

    // Drawing.
    void FreeButtonClick();
    void PlayVideoAdvertisementClick();
    void PlayVideoRewards();
    void StartLuckyDraw();
    int ChooseBox();
    void SpinTo(int box);
    void FinishUnpaidDraw();
    Routine Move();
    Routine Run(int first, int last, float stepSeconds);
    Vec3 HighlightPlace(int box) const;

    // Paying.
    void TokenAnimator();
    void RewardData();  // Opens the gift.
    void Grant(int box, bool isGift);
    void ReportRoll(const std::string& detail, const std::string& CType);
    void CloseButton_2Click();

    bool isAuto = false;
    int index = 0;   // Where the highlight rests.
    int _index = 0;  // The box of the last draw.
    GoLuckyDrawData currentRewardData;

    Sprite giftBoxImage;
    AssetSlot<Sprite> allIconHandler{ResourceType::Cover, AssetSlot<Sprite>::Report::EndOnly};
    const datatable_level* datatableLevel = nullptr;  // The song on offer.
    const RoleAssets* roleOrTail = nullptr;           // The cat or board on offer.
    RoleKind roleType = RoleKind::Cat;
    bool isMusicOver = false, isRoleOver = false;  // There is none left to offer.

    // The box of a draw that is spent and not yet paid, so that it outlasts a game that ends during the spin.
    Pref<int> unpaidBox_{kUnpaidBoxKey, kNoBox};
    Pref<int> hasDrawnFree_{"GoLuckyDrawFree_"};
    Pref<std::string> offeredSong_{"GoLuckyDrawMusic_", kNothing};
    Pref<std::string> offeredCat_{"GoLuckyDrawRole_", kNothing};
    Pref<std::string> offeredBoard_{"GoLuckyDrawTail_", kNothing};
    Pref<int> drawsEver_{"StepNumberLuckySpinIn_"};
    Pref<int> videoDrawsEver_{"Ads_StepNumberLuckySpinIn_"};
};

}  // namespace qv
