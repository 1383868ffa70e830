/*
 * Wires up the root that the screens hang from. BuildInternalUIRoot makes the three parent layers,
 * then gives the panel a table from slot to builder function. The builders are stored here and not
 * called, so setting up the root builds none of those screens. BuildAudioUIPanel is itself one of
 * these entries, under kSounds, and shows the pattern: it takes a node, adds the panel component
 * and fills in its fields.
 */
#include "templates/features/daily/DailyScreens.h"
#include "templates/features/house/CatHouse.h"
#include "templates/features/prizes/PrizeScreens.h"
#include "templates/features/shop/RoleScreens.h"
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "templates/songs/SongPieces.h"
#include "templates/track/FlyingPickUp.h"
#include "templates/widgets/WidgetTemplates.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

void BuildInternalUIRoot(Node& root) {
    using enum InternalUIRootUIPanel::Slot;
    kit::Screen(root, "InternalUIRootUIPanel");
    auto& panels = root.Add<InternalUIRootUIPanel>();
    panels.normalUIPanelParent = kit::Fill(root, "normalUIPanelParent");
    panels.permanentUIPanelParent = kit::Fill(root, "permanentUIPanelParent");
    panels.notificationUIPanelParent = kit::Fill(root, "notificationUIPanelParent");
    // Like the slots below, this holds the builder itself and not a node made by it.
    panels.goGuideHolder = BuildGuideMask;

    // The enum value is the index, so the order of these lines does not matter, but a slot named
    // twice would keep just the later builder.
    auto& slots = panels.internalUITemplates;
    slots[kHeadsUp] = BuildInternalUIController;
    slots[kHome] = BuildInternalStartPlayUIPanel;
    slots[kLoadingIndicator] = BuildLoadUI;
    slots[kPickUpEffects] = BuildSkillEffectAnimator;
    slots[kRevive] = BuildDeathUIPanel;
    slots[kResult] = BuildSettlementUIPanel;
    slots[kSpectrum] = BuildSoundWaveUI;
    slots[kPause] = BuildStopUIPanel;
    slots[kSettings] = BuildSetUIPanel;
    slots[kSongList] = BuildNewMusicListUIPanel;
    slots[kRoleProgress] = BuildNewSkinUIPanel;
    slots[kCardFlip] = BuildDailyRewardUIPanel;
    slots[kCalendar] = BuildLoginRewardUIPanel;
    slots[kOffer] = BuildPushUIPanel;
    slots[kChallenge] = BuildChallengeLevelUIPanel;
    slots[kRateUs] = BuildRateUsUIPanel;
    slots[kRoleCarousel] = BuildNewRoleUIPanel;
    slots[kRoleTrial] = BuildNewRoleOnTrialUIPanel;
    slots[kCurrencyBar] = BuildTokensUIPanel;
    slots[kFreeGold] = BuildGoldUIPanel;
    slots[kCatHouse] = BuildCatHouseBuildingUIPanel;
    slots[kCatHouseLoading] = BuildBuildLoading;
    slots[kSounds] = BuildAudioUIPanel;
    slots[kShop] = BuildNewRoleShopUIPanel;
    slots[kLuckyWheel] = BuildGoLuckyDraw;
}

void BuildAudioUIPanel(Node& root) {
    root.name = "AudioUIPanel";
    auto& sounds = root.Add<AudioUIPanel>();
    sounds.buttonClickAudioSource = kit::Sound(root, "buttonClickAudioSource", "click");
    sounds.goldAudioSource = kit::Sound(root, "goldAudioSource", "coin");
    sounds.catAudioSource = kit::Sound(root, "catAudioSource", "voices/meow");
}

}  // namespace qv
