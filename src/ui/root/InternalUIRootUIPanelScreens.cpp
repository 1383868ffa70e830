/*
 * Makes the level's screens on demand and hands out the same ones afterwards. Each accessor but
 * the tutorial mask's passes Obtain the field that remembers the screen, the slot of its template,
 * its layer and whether it starts hidden. Obtain returns the remembered screen if it is still
 * usable; otherwise it builds one and fills the field on the way. Callers therefore go through the
 * accessors, and read the fields only to learn whether a screen exists.
 */
#include "features/calendar/LoginRewardUIPanel.h"
#include "features/cardflip/DailyRewardUIPanel.h"
#include "features/carousel/NewRoleUIPanel.h"
#include "features/challenge/ChallengeLevelUIPanel.h"
#include "features/house/BuildLoading.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/offers/PushUIPanel.h"
#include "features/progress/NewSkinUIPanel.h"
#include "features/shop/NewRoleShopUIPanel.h"
#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "features/wheel/GoLuckyDraw.h"
#include "run/effects/SkillEffectAnimator.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/InternalUIController.h"
#include "ui/pause/StopUIPanel.h"
#include "ui/rating/RateUsUIPanel.h"
#include "ui/result/SettlementUIPanel.h"
#include "ui/revive/DeathUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/settings/SetUIPanel.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/sound/AudioUIPanel.h"
#include "ui/spectrum/SoundWaveUI.h"
#include "ui/widgets/LoadUI.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {

using Root = InternalUIRootUIPanel;
using enum Root::UIPanelType;

namespace {

// Far from the track, where only a camera of its own sees it.
constexpr Vec3 kOutOfSight{1000, 0, 0};

}  // namespace

// The slot's template has to give the node a T, because that component is what gets remembered and
// returned. For GetStopUIPanel, the first call runs template 7 under the normal layer and leaves
// the node inactive; later calls return that same panel.
template <class T>
Ref<T> Root::Obtain(Ref<T>& screen, Slot slot, UIPanelType layer, Starts starts) {
    // A screen whose node is already marked for destruction counts as missing and is made anew.
    if (screen && !screen->node().IsDoomed()) return screen;
    Node& made = Instantiate(
        [&](Node& root) {
            root.Stretch();
            internalUITemplates[slot](root);
            // Hidden while it is still being built, before its creation callback, so such a screen
            // stays out of sight until somebody activates it.
            if (starts == Starts::Hidden) root.SetActive(false);
            // The parent is handed to Instantiate below, so Null is passed here just to stretch
            // the node and set its scale to 1 once more, whatever the template did to them. A
            // screen without a layer keeps what its template set.
            if (layer != Null) ResetRectTransform(root, Null);
            // Known before its creation callback runs, which may ask for it.
            screen = root.Get<T>();
        },
        layer == Null ? nullptr : LayerNode(layer));
    // A screen without a layer gets no parent either, and is moved away from the track instead.
    if (layer == Null) made.SetPosition(kOutOfSight);
    return screen;
}

Ref<InternalUIController> Root::GetInternalUIController() { return Obtain(internalUIController, kHeadsUp, Normal); }

Ref<InternalStartPlayUIPanel> Root::GetInternalStartUIPanel() { return Obtain(internalStartUIPanel, kHome, Normal); }

Ref<LoadUI> Root::GetloadUI() { return Obtain(loadUI, kLoadingIndicator, Notification); }

Ref<SkillEffectAnimator> Root::GetSkillEffectAnimator() { return Obtain(skillEffectAnimator, kPickUpEffects, Normal); }

// Asked for by GetAllInternalUIPanelIsShow too, so this panel can exist long before the first
// fall.
Ref<DeathUIPanel> Root::GetDeathUIPanel() { return Obtain(deathUIPanel, kRevive, Normal); }

Ref<SettlementUIPanel> Root::GetSettlementUIPanel() { return Obtain(settlementUIPanel, kResult, Normal); }

// Starting hidden matters here: GetAllInternalUIPanelIsShow may be what makes this panel, and must
// not then find it active.
Ref<StopUIPanel> Root::GetStopUIPanel() { return Obtain(stopUIPanel, kPause, Normal, Starts::Hidden); }

Ref<SetUIPanel> Root::GetSetUIPanel() { return Obtain(setUIPanel, kSettings, Notification); }

// The list's rows call this accessor while they are being filled. They get the list they belong
// to, as Obtain records it before its creation callback runs.
Ref<NewMusicListUIPanel> Root::GetNewMusicListUIPanel() {
    return Obtain(newMusicListUIPanel, kSongList, Normal, Starts::Hidden);
}

Ref<NewSkinUIPanel> Root::GetNewSkinUIPanel() { return Obtain(newSkinUIPanel, kRoleProgress, Normal); }

Ref<DailyRewardUIPanel> Root::GetDailyRewardUIPanel() { return Obtain(dailyRewardUIPanel, kCardFlip, Normal); }

Ref<LoginRewardUIPanel> Root::GetLoginRewardUIPanel() { return Obtain(loginRewardUIPanel, kCalendar, Normal); }

Ref<PushUIPanel> Root::GetPushUIPanel() { return Obtain(pushUIPanel, kOffer, Notification, Starts::Hidden); }

Ref<ChallengeLevelUIPanel> Root::GetChallengeLevelUIPanel() {
    return Obtain(challengeLevelUIPanel, kChallenge, Normal, Starts::Hidden);
}

Ref<RateUsUIPanel> Root::GetRateUsUIPanel() { return Obtain(rateUsUIPanel, kRateUs, Notification, Starts::Hidden); }

Ref<NewRoleUIPanel> Root::GetNewRoleUIPanel() { return Obtain(newRoleUIPanel, kRoleCarousel, Normal, Starts::Hidden); }

Ref<NewRoleOnTrialUIPanel> Root::GetNewRoleOnTrialUIPanel() {
    return Obtain(newRoleOnTrialUIPanel, kRoleTrial, Notification, Starts::Hidden);
}

// The permanent layer lies between the other two: the bar stays above the normal screens, and the
// notification screens cover it.
Ref<TokensUIPanel> Root::GetTokensUIPanel() { return Obtain(tokensUIPanel, kCurrencyBar, Permanent); }

Ref<GoldUIPanel> Root::GetGoldUIPanel() { return Obtain(goldUIPanel, kFreeGold, Notification, Starts::Hidden); }

Ref<CatHouseBuildingUIPanel> Root::GetCatHouseBuildingUIPanel() {
    return Obtain(catHouseBuildingUIPanel, kCatHouse, Normal, Starts::Hidden);
}

// The slots skip 20 and 21, so the house is template 22 and this one 23.
Ref<BuildLoading> Root::GetBuildLoading() {
    return Obtain(buildLoading, kCatHouseLoading, Notification, Starts::Hidden);
}

Ref<AudioUIPanel> Root::GetAudioUIPanel() { return Obtain(audioUIPanel, kSounds, Normal); }

Ref<NewRoleShopUIPanel> Root::GetNewRoleShopUIPanel() { return Obtain(newRoleShopUIPanel, kShop, Normal); }

Ref<GoLuckyDraw> Root::GetGoLuckyDraw() { return Obtain(goLuckyDraw, kLuckyWheel, Normal, Starts::Hidden); }

Ref<SoundWaveUI> Root::GetSoundWaveUI() { return Obtain(soundWaveUI, kSpectrum, Null); }

// The mask has a template of its own outside the slot array, and no layer is chosen for it here.
// Its field is filled only when Instantiate returns, so the mask cannot be found through this
// accessor during its own creation.
Ref<GuideMask> Root::GetFetgoGuideHolder() {
    if (!guideMask || guideMask->node().IsDoomed()) guideMask = Instantiate<GuideMask>(goGuideHolder);
    return guideMask;
}

}  // namespace qv
