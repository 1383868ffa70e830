#pragma once

#include <string>
#include <vector>

#include "features/unlocking/RoleListing.h"
#include "platform/scene/Template.h"

namespace qv {

class Button;
class RoleItem;
class UIToggleRoot;

// The shop: a tab of cats and a tab of boards, under a live preview of the one that is in use or being looked at.
class NewRoleShopUIPanel : public Component {
public:
    Ref<Button> closeButton;
    Template goRoleItem;     // A card.
    Ref<Node> content;       // The grid of cards.
    Ref<Node> goParentLeft;  // Where the previews stand.
    Ref<UIToggleRoot> uIToggleRootRoleStopList;
    Ref<Node> goRoleRed, goRoleVehicle;  // The red dots of the two tabs.

    RoleKind uIToggleIndex = RoleKind::Cat;  // The tab that is shown.
    Ref<Node> goRole;                        // The previews: a cat,
    Ref<Node> goVehicle;                     // a board,
    Ref<Node> goVehicleRole;                 // and the cat in use riding that board.

    Event<> onPreviewShown;
    Event<> onWon;  // What is in the preview has just become the player's.

    void Show();
    void Hide();

    // Shows the tab's cards again, after the selection changed.
    void UpdateData(RoleKind tab);
    void UpdateRed(RoleKind tab);
    // A card offers a video. Only the first after an opening or a change of tab is reported.
    void AdsShow(RoleKind tab);

    // The name of the tab's preview, or "-1".
    std::string GetRoleName(RoleKind tab) const;
    // With `isInit`, the one in use takes the record's place.
    void CreateRoleOrVehicle(RoleKind tab, bool isInit, const RoleAssets* roleAssets);

    void OnCreate() override;

private:
    void CloseButtonClick();
    void InitRole();
    void InitVehicle();
    void UIToggleRootDataUpdate(RoleKind tab);
    void RoleVehicleSwitch(const RoleList& records, const std::string& selectedName);
    void ShowCards();

    void CreateRole(bool isInit, const RoleAssets* roleAssets = nullptr);
    void CreateRoleVehicle(bool isInit, const RoleAssets* roleAssets = nullptr);
    // Puts the cat in use on the board.
    void CreateRoleVehicleTwo();
    void ShowRolePreview();
    void ShowVehiclePreview();

    RoleList allRoleList, allVehicleList;
    std::vector<Ref<RoleItem>> items;                  // Every card made since the opening; both tabs use them.
    std::vector<Ref<RoleItem>> allRoleOrVehicleitems;  // Those of the tab that is shown.
    bool isAdsShow = true;
};

}  // namespace qv
