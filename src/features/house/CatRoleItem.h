#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class CatHouseBuildingUIPanel;
class Image;
class Label;
struct RoleAssets;

// A cat's card on the cat house's role list. It seats a cat that the player owns, and sells one that they don't.
class CatRoleItem : public Component {
public:
    Ref<Image> head;
    Ref<Button> catButton, selectButton, goldButton, adButton;
    Ref<Label> goldText, adText;
    Ref<Node> goLock, goSelect, goGuide;
    Ref<Node> goGoldTips, goAdTips;
    // The floor on which the cat lives.
    Ref<Node> goUse;
    Ref<Label> goUseText;
    // What `selectButton` says for a cat that lives in the house, and for one that doesn't.
    Ref<Node> selectImage, selectText;

    void Init(const RoleAssets& roleAssets, CatHouseBuildingUIPanel& catHouseBuildingUIPanel);
    void UpdateData() { Init(*roleAssets, *catHouseBuildingUIPanel); }
    const std::string& RoleName() const;
    void ShowSelect();
    void HideSelect();
    void Guide();

    void OnStart() override;

private:
    void ShowPrice();
    void ShowHome();
    // Despite its name: puts the cat on the seat being edited.
    void Unlock();
    void Welcome();

    void SelectButtonClick() { Unlock(); }
    void CatButtonClick();
    void GoldButtonClick();
    void AdButtonClick();
    void PlayVideoRewards();

    const RoleAssets* roleAssets = nullptr;
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
};

}  // namespace qv
