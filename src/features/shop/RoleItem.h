#pragma once

#include <memory>
#include <string>

#include "features/unlocking/Belonging.h"
#include "platform/scene/Component.h"

namespace qv {

class AudioClip;
class Button;
class Image;
class Label;
class NewRoleShopUIPanel;

// One card of the shop: a cat or a board, its bonus, and the way to use or to get it.
class RoleItem : public Component {
public:
    Ref<Button> bgButton;  // The card itself.
    Ref<Button> selectButton, goldButton, adButton;
    Ref<Label> goldButtonText, adButtonText;
    Ref<Image> head;
    Ref<Node> goRed, goNew;
    Ref<Node> goUnlock;        // The lock.
    Ref<Node> goUse, goBgUse;  // The mark and the ground of the card in use.
    Ref<Node> goBg;            // The ground of any other.
    Ref<Node> goGoldTips, goAdTips;
    Ref<Node> goGold, goHp;  // The bonus badges.
    Ref<Label> goldText, hpText;

    // `roleName` is the name of the record in use.
    void Show(const RoleAssets& record, NewRoleShopUIPanel& shop, const std::string& roleName, RoleKind tab);
    void UpdateData(const std::string& roleName);

    void OnCreate() override;

private:
    Belonging Item() const { return Belonging(*roleData, uIToggleIndex); }
    void ShowBonus();
    void ShowOffer();
    void ShowNews();
    void InitAdNumber();

    void BrowseClick();
    void UpdateBrowseData();
    void SelectButtonClick();
    void GoldUnlockButtonClick();
    void AdUnlockButtonClick();
    void PlayVideoRewards();
    void TakePrize();

    const RoleAssets* roleData = nullptr;
    Ref<NewRoleShopUIPanel> newRoleShopUIPanel;
    std::shared_ptr<AudioClip> clip;  // Its voice.
    RoleKind uIToggleIndex = RoleKind::Cat;
};

}  // namespace qv
