/*
 * Wires up the home screen's buttons and decides which of them a player gets to see. HideFeatures
 * and InitHideUI clear the screen, then InitShowUI brings back what the player's progress in the
 * cache allows, along with the red points. Most click handlers report the click and open another
 * panel; the mode toggle instead sets endless mode on the run controller.
 */
#include "features/calendar/LoginRewardUIPanel.h"
#include "features/challenge/ChallengeLevelUIPanel.h"
#include "features/shop/NewRoleShopUIPanel.h"
#include "features/wheel/GoLuckyDraw.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/settings/SetUIPanel.h"
#include "ui/songs/CellViewRow.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

using Home = InternalStartPlayUIPanel;

// A locked cat or board that the shop sells; one that is earned by playing counts once its last step was passed up.
bool IsOnSale(const RoleAssets& item, int unlocked, int progress) {
    using enum RoleUnlockType;
    const RoleUnlockType type = item.UnlockType;
    // Progress counts for the earned type alone: a locked item of that type passes at 5 but not at
    // 4, while the gold and video types pass at any progress.
    return unlocked == 0 && (type == Gold || type == Advertising || (type == GameNumber && progress > 4));
}

}  // namespace

void Home::OnStart() {
    BindClick(guideButton, this, &Home::GoGuideClick);
    // Either button of the guide closes it, through the same handler.
    BindClick(guideCloseButton, this, &Home::GoGuideClick);
    BindClick(playVideoButton, this, &Home::PlayVideoButtonClick);
    BindClick(musicButton, this, &Home::MusicButtonClick);
    BindClick(shopButton, this, &Home::ShopButtonClick);
    BindClick(setButton, this, &Home::SetButtonClick);
    BindClick(loginRewardButton, this, &Home::LoginRewardButtonClick);
    BindClick(challengeLevelButton, this, &Home::ChallengeLevelButtonClick);
    BindClick(activitesButton, this, &Home::ActivitesButtonClick);
    BindClick(goLuckyDraw, this, &Home::GoLuckyDrawClick);
    patternUIToggleRoot->onToggleSelect = {this, [this](int index) { SelectMode(index); }};
}

void Home::InitHideUI() {
    // The offer button, notices and red points are hidden here and not in HideFeatures, so a later
    // call to HideFeatures leaves them as they are.
    HideFeatures();
    SetActive({playVideoButton->node(), goTap, goActivitesTips, goMusicRedPoint, goShopRedPoint}, false);
}

// All that leads away from playing this song.
void Home::HideFeatures() {
    for (const auto& button : {musicButton, shopButton, setButton, loginRewardButton, challengeLevelButton, goLuckyDraw,
                               activitesButton, playDiceButton}) {
        button->node().SetActive(false);
    }
    SetActive({lvText->node(), goLevelProgress, goLevelProgress_2, goPattern}, false);
}

void Home::InitShowUI() {
    GameCacheData& cache = *GameCacheData::Instance;
    // At least 3 is needed, for the challenge button and the mode choice alike.
    const bool isPractised = cache.GetThreeStarNumber() > 2;
    const bool hasChallenge = cache.IsShowChallengeLevelButton() || cache.GetChallengeLevelMusicStar() <= 8;

    LevelProgress();
    SetActive({lvText->node(), loginRewardButton->node(), setButton->node(), musicButton->node(), shopButton->node()},
              true);
    // All three conditions must hold. This sets the button either way, whereas the mode choice
    // below is just switched on and relies on InitHideUI having hidden it.
    challengeLevelButton->node().SetActive(isPractised && hasChallenge && cache.GetChallengeLevel());
    if (isPractised) PatternUIToggleRootUpadte();
    goLuckyDraw->node().SetActive(cache.GetStarNumber() > 5);
    InitRoleNew();
    // Either reason is enough: the unlock mark in the cache, or an event song to offer.
    goMusicRedPoint->SetActive(cache.MusicUnlockRedPoint == 1 || cache.GetActivitesMusicInfo());
}

// The point is lit if even one cat or board is on sale and not yet marked in the cache as
// selected. Nothing is remembered between calls, so this can be called again whenever the cache
// changes.
void Home::InitRoleNew() {
    const GameCacheData& cache = *GameCacheData::Instance;
    const auto isUnseenCat = [&cache](const RoleAssets& cat) {
        return IsOnSale(cat, cache.GetRoleUnlock(cat.Name), cache.GetRoleProgress(cat.Name)) &&
               !cache.GetStartSelectedRole(cat.Name);
    };
    const auto isUnseenBoard = [&cache](const RoleAssets& board) {
        return IsOnSale(board, cache.GetVehicleUnlock(board.Name), cache.GetVehicleProgress(board.Name)) &&
               !cache.GetStartSelectedVehicle(board.Name);
    };
    goShopRedPoint->SetActive(std::ranges::any_of(cache.Roles, isUnseenCat) ||
                              std::ranges::any_of(cache.Vehicles, isUnseenBoard));
}

void Home::HideRedPoint(int /*type*/) { goMusicRedPoint->SetActive(false); }

void Home::PatternUIToggleRootUpadte() {
    goPattern->SetActive(true);
    // The choice goes back to index 0, which SelectMode treats as normal, each time the home
    // screen is filled.
    patternUIToggleRoot->SetToggleIndex(0);
}

void Home::SelectMode(int index) {
    const char* mode = index == 0 ? "Normal" : "Endless";
    ButtonClickAudio();
    // Index 1 alone turns endless mode on; the label above calls every index but 0 endless, so the
    // two agree for a toggle with two positions.
    BaseGameController::theCtrl->SetIfiniteMode(index == 1);
    AnalyticsUtility::Track_Home_Click(mode);
    AnalyticsUtility::GameMode(mode);
}

void Home::GoGuideClick() {
    // PlayButtonClick refuses to start while this is set, so closing the guide is what frees the
    // play button. The features hidden for the guide stay hidden until the screen is filled again.
    isGuide = false;
    goGuide->SetActive(false);
}

void Home::MusicButtonClick() {
    AnalyticsUtility::Track_Home_Click("Song");
    UIRoot().GetNewMusicListUIPanel()->Show();
    // The guide moves from step 1 to 2 here, so it is ended by the first click at step 1 and later
    // clicks stop at this line.
    if (GameCacheData::Instance->MusicGuide != 1) return;
    GameCacheData::Instance->MusicGuide = 2;
    UIRoot().GetFetgoGuideHolder()->PlayGuideOver();
}

void Home::ShopButtonClick() {
    AnalyticsUtility::Track_Home_Click("Skin");
    UIRoot().GetNewRoleShopUIPanel()->Show();
}

void Home::SetButtonClick() {
    AnalyticsUtility::Track_Home_Click("Setting");
    UIRoot().GetSetUIPanel()->Show();
}

void Home::LoginRewardButtonClick() { UIRoot().GetLoginRewardUIPanel()->Show(false); }

void Home::ChallengeLevelButtonClick() {
    AnalyticsUtility::Track_Home_Click("Challenge");
    UIRoot().GetChallengeLevelUIPanel()->Show(false, 0, 0, 0, false);
}

void Home::GoLuckyDrawClick() { UIRoot().GetGoLuckyDraw()->Show(false, true); }

void Home::DataItemUpDate() {
    for (const Node* card : Scenes::FindAllWithTag(CellViewRow::kTag)) {
        // A tagged node may lack the row component, so the result is tested before use.
        if (auto* row = card->Get<CellViewRow>()) row->MusicPlayShow();
    }
}

void Home::Ads_Show() {
    // The first call after Show finds false and reports; the exchange leaves true behind, so
    // further calls stay silent until Show clears it.
    if (!std::exchange(isReport, true)) AnalyticsUtility::Track_Ads_Show("AdUnlockLevel1");
}

}  // namespace qv
