#pragma once

#include <memory>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace qv {

class Button;
class Label;
class Material;
struct RoleAssets;

// The materials of one showcase model. Their "_Lerp" is how far it is filled with colour.
struct NewSkinMaterial {
    std::vector<std::shared_ptr<Material>> allMaterial;
};

// Follows the result screen while a cat is being earned by playing. The cat fills with colour a step for each song, or
// for a video; when it is full, one more video unlocks it.
class NewSkinUIPanel : public Component {
public:
    Ref<Button> adButton, nextLevelButton;  // While it is being earned.
    Ref<Button> unLock, noThanks;           // Once it is full.
    Ref<Node> goEarning, goReady;           // The heading and the trimmings of those two states.
    Ref<Node> goTapAd, goTapUnLock;         // Say that there is no video.
    Ref<Label> roleProgressText;
    Ref<Node> goSkill;
    Ref<Label> cotentText;  // The cat's bonus.
    // The showcase models and their materials, by `SettlementId`.
    std::vector<Ref<Node>> settlementLsit;
    std::vector<NewSkinMaterial> settlementMaterial;

    Event<float> onFilled;  // With the share, from 0 to 1.
    Event<> onReady;

    void Show(const RoleAssets& role);
    void Hide();

    void OnCreate() override;

private:
    int Steps() const;
    void HideButton();
    void SettlementShow(int index);
    void ShowProgress();
    void ShowPercent(int steps);
    void ShowBonus();
    void Fill(float share);
    void OfferUnlock();
    void ProgressAnimator(int value);

    void AdButtonClick();
    void UnLockButtonClick();
    void RequestVideo(const char* adsType, Node* notice, void (NewSkinUIPanel::*reward)());
    void AddStep();
    void UnlockRole();
    void Decline();
    // Leaves for the next song, whichever button was pressed.
    void NoThanksClick();
    Routine LeaveNextFrame();

    const RoleAssets* roleAssets = nullptr;
    std::vector<std::shared_ptr<Material>> roleMaterial;
};

}  // namespace qv
