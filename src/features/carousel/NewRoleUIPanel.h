#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class InternalStartPlayUIPanel;
class Label;
class RoleCarouselScrollView;
struct RoleAssets;

// Picks a cat from a carousel of heads, over the home screen. The cat in the centre stands in for the avatar.
class NewRoleUIPanel : public Component {
public:
    Ref<Button> closeButton;
    Ref<RoleCarouselScrollView> scrollView;
    // At most one of these five is shown.
    Ref<Button> useButton, goldUnlockButton, adUnlockButton;
    Ref<Node> goInUseButton;
    Ref<Node> goTrial;  // It has a button.
    Ref<Label> goldText, adNumber, goTrialText;
    Ref<Node> goGoldTips, goAdTap;
    Ref<Node> goCelebration;  // Greets a cat that has just been unlocked.

    Ref<Node> goRole;  // The stand-in.

    // The home screen is out of sight until it closes.
    void Show(InternalStartPlayUIPanel& home);
    void CloseButton();
    void SetTrialText(std::string text);
    // Shows the marks and buttons afresh, for when the trial has ended.
    void SetTrialTextHide();

    void OnCreate() override;

private:
    void Init(std::vector<const RoleAssets*> roles);
    void CentreSelectedRole();
    void OnSelectionChanged(int index);
    void ShowData();
    void ShowOffer();
    void InitAdNumber();
    void UpdateMarks();
    void RoleSwitch();
    void RoleDestroy();

    void UseButtonClick();
    void GoldUnlockButtonClick();
    void AdUnlockButtonClick();
    void PlayVideoRewards();
    void TrialButtonClick();
    void TakePrize();
    void ApplySelection();

    Ref<InternalStartPlayUIPanel> internalStartPlayUIPanel;
    std::vector<const RoleAssets*> allRoleList;
    const RoleAssets* roleAssets = nullptr;  // The cat in the centre.
};

}  // namespace qv
