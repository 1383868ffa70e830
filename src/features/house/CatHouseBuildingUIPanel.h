#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/unlocking/RoleListing.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class BuildingDownItem;
class BuildItem;
class Button;
class CatHouseFloor;
class CatRoleItem;
class CatsItem;
class Label;
class ScrollView;
class UIListView;

// The cat house: floors that open with stars, in a vertical scroll. Two sheets slide in under them: the "down" sheet
// with the options for a piece of furniture, and the role list with the cats that may take a seat.
class CatHouseBuildingUIPanel : public Component {
public:
    using Sprites = std::map<std::string, Sprite>;

    // The height of a floor, and the content's y with the first floor in view.
    static constexpr float kFloorHeight = 650;
    static constexpr float kFirstFloorY = -160;

    // The house

    std::vector<Ref<CatHouseFloor>> allFloor;  // From the ground up.
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Ref<Button> closeButton;
    Ref<Node> goGoldTips, goAdTips;  // Not enough gold, and no video.

    void Show();
    void CloseButtonClick();
    // Scrolls to the floor, and then slides in the furniture sheet (`isDown`) or the role list.
    void UIListViewAnimatorStart(int floor, bool isDown);
    // Lets the player scroll again, unless the guide is pointing at something.
    void UIListViewAnimatorEnd();
    CatHouseFloor* GetCatHouseFloor(int floor) const;
    // Pieces placed and cats seated, in the whole house.
    int GetFunishEndSunNumber() const;

    // The guide

    // The first floor is open, so there is something to be shown.
    void BeginGuide();
    void InitGuide();
    void DownGuide();
    void GuideFour();
    void CatsGuide();
    void GuideOver() { CloseRoleListButtonClick(); }

    // The furniture sheet

    Sprites allBuildSprite, allBuildIconSprite;  // By the names in the table's `icon`.
    std::vector<Ref<BuildingDownItem>> allBuildingDownItem;
    Ref<Node> goDown, downRectTransform;
    Ref<Button> closeDownButton;
    Ref<BuildItem> buildItem;  // The slot being edited.
    bool isAd = false;         // One of its options is had for videos.

    void ShowDownUI(const std::string& type, int floor, BuildItem& newBuildItem);
    void HideDownUI();
    void CloseDownButtonClick();
    // An option was chosen.
    void Select();
    Sprite GetBuildSprite(const std::string& spriteName) const { return Find(allBuildSprite, spriteName); }
    Sprite GetBuildIocnSprite(const std::string& spriteName) const { return Find(allBuildIconSprite, spriteName); }

    // The role list

    Sprites allResidentSprite;  // Each cat sitting, by its `Name`.
    Ref<Node> goRoleList, roleListRectTransform;
    Ref<Button> closeRoleListButton;
    Ref<Node> goRoleListLock;  // Covers the list with the price of a locked seat.
    Ref<Button> roleGoldButton, adButton;
    Ref<Label> goRoleGoldText, adButtonText;
    Ref<UIListView> uIListView_Role;
    Template goCatItem;
    Ref<Node> catItemParent, roleContent;
    Ref<Node> goTips;  // Asks before a cat is moved from another floor.
    Ref<Button> noButton, yesButton;
    bool isRoleAd = false;  // One of the cards that were just made is had for videos.

    // Despite its name, `isLock` is true for a seat that is open.
    void ShowRoleListData(int catId, int floor, CatsItem& newCatsItem, bool isLock, int goldNumber);
    void CloseRoleListButtonClick();
    // The seat on which that cat lives; null if it has none.
    CatsItem* ContrastData(const std::string& id) const;
    // Puts the card's cat on the seat being edited.
    void UpdateCatRoleItemData(CatRoleItem& newCatRoleItem, const std::string& roleName);
    Sprite GetResidentSprite(const std::string& name) const { return Find(allResidentSprite, name); }

    void OnStart() override;

private:
    // A sheet's y below the window, and in it.
    static constexpr float kSheetOutY = -350;
    static constexpr float kSheetInY = 245;

    static Sprite Find(const Sprites& sprites, const std::string& name);
    int FirstFloorInView() const;
    void ScrollTo(int floor);
    void HoldForGuide();

    void ShowSeatPrice();
    void ShowRoleListUI(int floor);
    void InitRoleData();
    void AllRoleSort();
    void UpdateRoleData();
    Routine UpdateRoleDataTimer();
    void TipsYesButtonClick();
    void TipsNoButtonClick();
    void FinishPlacing();

    void RoleGoldButtonClick();
    void GoldUnlockRewards();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailAdTap();

    Tween aniatorStart, aniatorStartDown, aniatorStartRoleList;

    // The locked seat whose price is on show.
    int goldNumber = 0, floor = 0, catId = 0;
    Ref<CatsItem> catsItem;     // The seat being edited.
    Ref<CatsItem> newCatsItem;  // Where the chosen cat sits now.
    std::vector<Ref<CatRoleItem>> allCatRoleItem;
    RoleList allRoleList;
    Ref<CatRoleItem> newCatRoleItem;  // The card that was chosen last.
};

}  // namespace qv
