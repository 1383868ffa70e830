#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace qv {

class AudioUIPanel;
class BuildLoading;
class Canvas;
class CatHouseBuildingUIPanel;
class ChallengeLevelUIPanel;
class DailyRewardUIPanel;
class DeathUIPanel;
class GameControllerForRuntime;
class GoldUIPanel;
class GoLuckyDraw;
class GuideMask;
class InternalStartPlayUIPanel;
class InternalUIController;
class LoadUI;
class LoginRewardUIPanel;
class NewMusicListUIPanel;
class NewRoleOnTrialUIPanel;
class NewRoleShopUIPanel;
class NewRoleUIPanel;
class NewSkinUIPanel;
class PushUIPanel;
class RateUsUIPanel;
class SettlementUIPanel;
class SetUIPanel;
class SkillEffectAnimator;
class SoundWaveUI;
class StopUIPanel;
class TokensUIPanel;

// The root of every screen in a level scene. It makes a screen from its template when that is first asked for, and
// keeps it. There is no stack of screens: each shows and hides itself, and within a layer the later made lies on top.
class InternalUIRootUIPanel : public Component {
public:
    // The layers, from the bottom up. `Null` is wherever the node already is.
    enum class UIPanelType { Null, Normal, Permanent, Notification };

    // The places in `internalUITemplates`. 20 and 21 are spare.
    enum Slot {
        kHeadsUp,
        kHome,
        kLoadingIndicator,
        kPickUpEffects,
        kRevive,
        kResult,
        kSpectrum,
        kPause,
        kSettings,
        kSongList,
        kRoleProgress,
        kCardFlip,
        kCalendar,
        kOffer,
        kChallenge,
        kRateUs,
        kRoleCarousel,
        kRoleTrial,
        kCurrencyBar,
        kFreeGold,
        kCatHouse = 22,
        kCatHouseLoading,
        kSounds,
        kShop,
        kLuckyWheel,
        kSlotCount,
    };

    // The root of the newest level scene.
    static inline Ref<InternalUIRootUIPanel> Instance;

    std::array<Template, kSlotCount> internalUITemplates;
    Template goGuideHolder;
    Ref<Node> normalUIPanelParent;
    Ref<Node> permanentUIPanelParent;
    Ref<Node> notificationUIPanelParent;

    Ref<Canvas> UICanvas;
    Ref<GameControllerForRuntime> gameControllerForRuntime;

    // The screens made so far. Read one only to ask whether it exists; its accessor makes it.
    Ref<InternalUIController> internalUIController;
    Ref<InternalStartPlayUIPanel> internalStartUIPanel;
    Ref<LoadUI> loadUI;
    Ref<SkillEffectAnimator> skillEffectAnimator;
    Ref<DeathUIPanel> deathUIPanel;
    Ref<SettlementUIPanel> settlementUIPanel;
    Ref<SoundWaveUI> soundWaveUI;
    Ref<StopUIPanel> stopUIPanel;
    Ref<SetUIPanel> setUIPanel;
    Ref<NewMusicListUIPanel> newMusicListUIPanel;
    Ref<NewSkinUIPanel> newSkinUIPanel;
    Ref<DailyRewardUIPanel> dailyRewardUIPanel;
    Ref<LoginRewardUIPanel> loginRewardUIPanel;
    Ref<PushUIPanel> pushUIPanel;
    Ref<ChallengeLevelUIPanel> challengeLevelUIPanel;
    Ref<RateUsUIPanel> rateUsUIPanel;
    Ref<NewRoleUIPanel> newRoleUIPanel;
    Ref<NewRoleOnTrialUIPanel> newRoleOnTrialUIPanel;
    Ref<TokensUIPanel> tokensUIPanel;
    Ref<GoldUIPanel> goldUIPanel;
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    Ref<BuildLoading> buildLoading;
    Ref<AudioUIPanel> audioUIPanel;
    Ref<NewRoleShopUIPanel> newRoleShopUIPanel;
    Ref<GoLuckyDraw> goLuckyDraw;
    Ref<GuideMask> guideMask;

    // Called once, when the root lies under its canvas.
    void Init(Ref<GameControllerForRuntime> controller);

    Ref<InternalUIController> GetInternalUIController();
    Ref<InternalStartPlayUIPanel> GetInternalStartUIPanel();
    Ref<LoadUI> GetloadUI();
    Ref<SkillEffectAnimator> GetSkillEffectAnimator();
    Ref<DeathUIPanel> GetDeathUIPanel();
    Ref<SettlementUIPanel> GetSettlementUIPanel();
    Ref<SoundWaveUI> GetSoundWaveUI();
    Ref<StopUIPanel> GetStopUIPanel();
    Ref<SetUIPanel> GetSetUIPanel();
    Ref<NewMusicListUIPanel> GetNewMusicListUIPanel();
    Ref<NewSkinUIPanel> GetNewSkinUIPanel();
    Ref<DailyRewardUIPanel> GetDailyRewardUIPanel();
    Ref<LoginRewardUIPanel> GetLoginRewardUIPanel();
    Ref<PushUIPanel> GetPushUIPanel();
    Ref<ChallengeLevelUIPanel> GetChallengeLevelUIPanel();
    Ref<RateUsUIPanel> GetRateUsUIPanel();
    Ref<NewRoleUIPanel> GetNewRoleUIPanel();
    Ref<NewRoleOnTrialUIPanel> GetNewRoleOnTrialUIPanel();
    Ref<TokensUIPanel> GetTokensUIPanel();
    Ref<GoldUIPanel> GetGoldUIPanel();
    Ref<CatHouseBuildingUIPanel> GetCatHouseBuildingUIPanel();
    Ref<BuildLoading> GetBuildLoading();
    Ref<AudioUIPanel> GetAudioUIPanel();
    Ref<NewRoleShopUIPanel> GetNewRoleShopUIPanel();
    Ref<GoLuckyDraw> GetGoLuckyDraw();
    // The tutorial mask.
    Ref<GuideMask> GetFetgoGuideHolder();

    // Despite its name: true when none of the home, revive, pause and result screens is up.
    bool GetAllInternalUIPanelIsShow();

    // Moves the node into the layer, and makes it fill its parent.
    void ResetRectTransform(Node& go, UIPanelType type);
    // Where a point of an interface node's world space lies on the canvas.
    Vec2 GetPosition(Vec3 vec) const;

    void OnCreate() override;

private:
    enum class Starts { AsBuilt, Hidden };

    template <class T>
    Ref<T> Obtain(Ref<T>& screen, Slot slot, UIPanelType layer, Starts starts = Starts::AsBuilt);
    Node* LayerNode(UIPanelType type) const;
};

// The current level's panel root, which must exist: `UIRoot().GetStopUIPanel()->Show(...)`.
inline InternalUIRootUIPanel& UIRoot() { return *InternalUIRootUIPanel::Instance; }

}  // namespace qv
