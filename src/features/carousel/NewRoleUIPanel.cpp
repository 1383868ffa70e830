#include "features/carousel/NewRoleUIPanel.h"

#include <algorithm>

#include "features/carousel/RoleCarouselCell.h"
#include "features/carousel/RoleCarouselScrollView.h"
#include "features/trial/NewRoleOnTrialUIPanel.h"
#include "features/unlocking/RoleDisplay.h"
#include "features/unlocking/RoleListing.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"
#include "texts/shop.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

static GameControllerForRuntime& Controller() { return *UIRoot().gameControllerForRuntime; }

void NewRoleUIPanel::OnCreate() {
    BindClick(closeButton, this, &NewRoleUIPanel::CloseButton);
    BindClick(useButton, this, &NewRoleUIPanel::UseButtonClick);
    BindClick(goldUnlockButton, this, &NewRoleUIPanel::GoldUnlockButtonClick);
    BindClick(adUnlockButton, this, &NewRoleUIPanel::AdUnlockButtonClick);
    BindClick(goTrial->Get<Button>(), this, &NewRoleUIPanel::TrialButtonClick);
    scrollView->OnSelectionChanged({this, [this](int index) { OnSelectionChanged(index); }});
}

void NewRoleUIPanel::Show(InternalStartPlayUIPanel& home) {
    internalStartPlayUIPanel = home;
    // The home screen is made transparent but stays active; CloseButton brings it back.
    home.node().SetOpacity(0);
    Init(ListShopRoles(RoleKind::Cat));
    node().SetActive(true);
}

void NewRoleUIPanel::Init(RoleList roles) {
    allRoleList = std::move(roles);
    // The old pointer belongs to the previous list. With none set, ShowData hides all the buttons
    // until the carousel reports a selection.
    roleAssets = nullptr;
    ShowData();

    RoleCarouselScrollView::Items items;
    // Items go in the same order as allRoleList, because OnSelectionChanged uses the carousel's
    // index to look up the cat.
    for (const RoleAssets* role : allRoleList) {
        items.push_back(std::make_shared<RoleCarouselItemData>(*role, Belonging(*role).IsUnlocked()));
    }
    scrollView->UpdateData(std::move(items));
    CentreSelectedRole();
}

void NewRoleUIPanel::CloseButton() {
    node().SetActive(false);
    CentreSelectedRole();
    RoleDestroy();
    Controller().ShowHideRole(true);
    if (internalStartPlayUIPanel) internalStartPlayUIPanel->node().SetOpacity(1);
    GameCacheData& cache = *GameCacheData::Instance;
    if (cache.RoleUnlockRedPoint != 0) cache.RoleUnlockRedPoint = 0;
}

void NewRoleUIPanel::CentreSelectedRole() {
    const auto selected = std::ranges::find(allRoleList, GameCacheData::Instance->GetSelectedRole(), &RoleAssets::Name);
    // If the third cat is selected, this centres cell 2. A selected cat that is not in the list
    // leaves the carousel where it is.
    if (selected != allRoleList.end()) scrollView->SelectCell(static_cast<int>(selected - allRoleList.begin()));
}

void NewRoleUIPanel::OnSelectionChanged(int index) {
    // Also covers an empty list, where even index 0 is out of range.
    if (index >= std::ssize(allRoleList)) return;
    roleAssets = allRoleList[index];
    ShowData();
    RoleSwitch();
}

void NewRoleUIPanel::ShowData() {
    SetActive({useButton->node(), goldUnlockButton->node(), adUnlockButton->node(), goInUseButton, goTrial, goGoldTips,
               goAdTap, goCelebration},
              false);
    if (!roleAssets) return;
    // The first match wins. The trial comes before the selection because a cat on trial can also
    // be the selected one, and it then keeps its trial display.
    if (NewRoleOnTrialUIPanel::IsOnTrial(roleAssets->Name)) return goTrial->SetActive(true);
    if (roleAssets->Name == GameCacheData::Instance->GetSelectedRole()) return goInUseButton->SetActive(true);
    Belonging(*roleAssets).IsUnlocked() ? useButton->node().SetActive(true) : ShowOffer();
}

// A locked cat is listed only if it is to be had for gold or for videos.
void NewRoleUIPanel::ShowOffer() {
    const bool costsGold = roleAssets->UnlockType == RoleUnlockType::Gold;
    goldText->text = Utilitys::Format("X{0}", roleAssets->GoldNumber);
    InitAdNumber();
    (costsGold ? goldUnlockButton : adUnlockButton)->node().SetActive(true);
}

// Kept apart from ShowOffer so that a counted video can refresh the caption alone.
void NewRoleUIPanel::InitAdNumber() { adNumber->text = Belonging(*roleAssets).VideoCaption(Text::UnlockedByVideo); }

void NewRoleUIPanel::SetTrialText(std::string text) { goTrialText->text = std::move(text); }

// Leaves the text itself alone: ShowData hides it along with goTrial once the cat is no longer on
// trial.
void NewRoleUIPanel::SetTrialTextHide() { UpdateMarks(); }

void NewRoleUIPanel::UpdateMarks() {
    // The cast holds as long as this carousel is built from RoleCarouselCell cells.
    for (CarouselCell* cell : scrollView->VisibleCells()) static_cast<RoleCarouselCell*>(cell)->UpdateCheck();
    ShowData();
}

void NewRoleUIPanel::RoleSwitch() {
    RoleDestroy();
    const BaseBall* avatar = Controller().mainBall;
    if (!avatar) return;
    Controller().ShowHideRole(false);
    goRole = MakeRoleStandIn(*roleAssets).SetPosition(avatar->node().Position());
}

void NewRoleUIPanel::RoleDestroy() {
    if (goRole) goRole->Destroy();
    // Cleared so that a repeated call does nothing; closing, switching and applying a selection
    // all come through here.
    goRole = nullptr;
}

void NewRoleUIPanel::UseButtonClick() {
    Belonging(*roleAssets).Select(kShopSale.page);
    ApplySelection();
}

void NewRoleUIPanel::GoldUnlockButtonClick() {
    if (Belonging(*roleAssets).BuyWithGold(kShopSale, goGoldTips)) TakePrize();
}

void NewRoleUIPanel::AdUnlockButtonClick() {
    Belonging(*roleAssets).RequestVideo(kShopSale, goAdTap, {this, [this] { PlayVideoRewards(); }});
}

// If CountVideo answers false the cat is not won yet and the caption is brought up to date; on
// true the prize is taken.
void NewRoleUIPanel::PlayVideoRewards() { Belonging(*roleAssets).CountVideo(kShopSale) ? TakePrize() : InitAdNumber(); }

void NewRoleUIPanel::TrialButtonClick() {
    GameCacheData& cache = *GameCacheData::Instance;
    // A second press must not get through. With cat A selected and B on trial, the first press
    // saves A and selects B; another would save B over A and lose the cat to return to.
    if (roleAssets->Name == cache.GetSelectedRole()) return;
    cache.NextTrialRole = cache.GetSelectedRole();
    cache.SetSelectedRole(roleAssets->Name);
    AnalyticsUtility::Track_Skin_Use(0, *roleAssets, "Store", "Trial", "Skin");
    ApplySelection();
}

void NewRoleUIPanel::TakePrize() {
    UseButtonClick();
    // Has to follow UseButtonClick, which leads to ShowData, and that hides goCelebration.
    RestartNotice(goCelebration);
}

void NewRoleUIPanel::ApplySelection() {
    UpdateMarks();
    Controller().RefreshRole();
    RoleDestroy();
}

}  // namespace qv
