#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"
#include "shell/assets/AssetSlot.h"
#include "shell/records/Rewards.h"

namespace qv {

class Animator;
class Button;
class DailyRewardUIPanel;
class Image;
class Label;
class PreviewControls;
struct RoleAssets;

// One card of the card flip.
class NewRewardItem : public Component {
public:
    Ref<Button> rewardButton;
    Ref<Animator> rewardAnimator;
    Ref<Label> goldNumberText;  // The amount, or what the prize is.
    Ref<Image> headImage;       // Gold.
    Ref<Image> roleHead;        // A cat or a board.
    Ref<Node> goMusic;
    Ref<Image> musicHead;
    Ref<PreviewControls> previewControls;
    Ref<Node> coinsStart;

    bool IsReward = false;  // It has been taken.
    bool IsUnlock = true;   // It may be taken now.
    // What it shows and pays; nothing until the first card of the opening is turned.
    std::optional<RewardData> rewardData;

    void Init(Ref<DailyRewardUIPanel> panel);
    // A song, cat or board of which none is left to win becomes gold.
    void SetRewardData(const RewardData& prize);
    void RewardButtonClick();
    void PlayButtonClick();

    // Turn it face up without giving it, and face down again.
    void ShowAnimator();
    void HideAnimator();
    // Puts the preview's play button back.
    void Fail();

    void OnCreate() override;

private:
    void HideGroups();
    // Each is false if there is no such prize left.
    bool ShowPrize(const RewardData& prize);
    bool ShowSong();
    bool ShowRole(const RoleAssets* role, int textId);
    void ShowGold(const RewardData& prize);

    void Grant();
    void RewardGold();
    void RewardMusic();
    void RewardRole();
    void RewardHelmet();

    Ref<DailyRewardUIPanel> dailyRewardUIPanel;
    std::string musicName;  // A song id.
    const RoleAssets* roleAssets = nullptr;
    AssetSlot<Sprite> iconHandler{ResourceType::Clip};  // Analytics knows these covers by that type.
};

}  // namespace qv
