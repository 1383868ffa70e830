/*
 * Fills the role list for the seat being edited and puts cats on seats. Opening the list makes the
 * cards if there are none, then sorts the roles and, a frame later, deals them out to the cards
 * again and scrolls to the seat's resident. A chosen card comes back through
 * UpdateCatRoleItemData, which seats the cat or swaps two seats, and both ways end in
 * FinishPlacing. All of it works on `catsItem`, which must be set before the list is shown.
 */
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatHouseFloor.h"
#include "features/house/CatRoleItem.h"
#include "features/house/CatsItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "services/analytics/AnalyticsUtility.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/lists/UIListView.h"

namespace qv {
namespace {

using Panel = CatHouseBuildingUIPanel;

// How far under the top of the list the card of a seat's resident comes to lie.
constexpr float kResidentCardDepth = 200;

}  // namespace

void Panel::ShowRoleListUI(int floor) {
    isRoleAd = false;
    // One card is made per role. The cards then last until the house is closed, and their number
    // has to match `allRoleList`, since the two are later walked by the same index.
    if (allCatRoleItem.empty()) {
        InitRoleData();
        for (const RoleAssets* role : allRoleList) {
            allCatRoleItem.emplace_back(Instantiate<CatRoleItem>(goCatItem, catItemParent))->Init(*role, *this);
        }
    }
    UpdateRoleData();
    goRoleList->SetActive(true);
    // Also gives scrolling back, so it must run before the animation that locks it.
    CloseDownButtonClick();
    UIListViewAnimatorStart(floor, false);
    if (House::GuideIsAt(House::kSeatStep)) {
        House::Mask().IsStart();
        House::Mask().HideGuide();
    }
    if (isRoleAd) AnalyticsUtility::Track_Ads_Show(kCatHouseSale.catAdsType);
}

void Panel::CloseRoleListButtonClick() {
    UIListViewAnimatorEnd();
    goRoleList->SetActive(false);
}

void Panel::InitRoleData() {
    allRoleList = ListRoles(RoleKind::Cat);
    AllRoleSort();
}

void Panel::AllRoleSort() {
    SortByNumber(allRoleList);
    // A stable partition keeps the sorted order inside both groups: if sorting gives 1, 2, 3, 4
    // and just 2 and 4 are unlocked, the list becomes 2, 4, 1, 3.
    std::ranges::stable_partition(allRoleList, [](const RoleAssets* role) { return Belonging(*role).IsUnlocked(); });
}

void Panel::UpdateRoleData() {
    AllRoleSort();
    StartRoutine(UpdateRoleDataTimer());
}

// New cards have their places in the grid only after a frame.
Routine Panel::UpdateRoleDataTimer() {
    ScrollView& list = *uIListView_Role->scrollRect;
    list.inertia = false;
    list.StopMovement();
    co_await NextFrame();
    list.inertia = true;

    CatRoleItem* resident = nullptr;
    for (std::size_t i = 0; i < allRoleList.size(); ++i) {
        allCatRoleItem[i]->Init(*allRoleList[i], *this);
        if (allRoleList[i]->Name == catsItem->RoleName()) resident = allCatRoleItem[i];
    }
    if (resident) resident->ShowSelect();
    // A resident's card at y = -950 scrolls the content to 750; without a resident the list starts
    // at the top.
    const float y = resident ? std::abs(resident->node().AnchoredPosition().y) - kResidentCardDepth : 0;
    roleContent->SetAnchoredPosition({0, y});
}

CatsItem* Panel::ContrastData(const std::string& id) const {
    for (const CatHouseFloor* storey : allFloor) {
        for (CatsItem* seat : storey->catsItem) {
            if (seat->RoleName() == id) return seat;
        }
    }
    return nullptr;
}

void Panel::UpdateCatRoleItemData(CatRoleItem& newCatRoleItem, const std::string& roleName) {
    this->newCatRoleItem = newCatRoleItem;
    CatsItem* home = ContrastData(roleName);
    // A cat without a seat is seated at once, and one already on this seat is left alone. A cat
    // from another seat changes places: directly on the same floor, otherwise after the player
    // agrees.
    if (!home) {
        catsItem->Seat(roleName);
        FinishPlacing();
    } else if (roleName != catsItem->RoleName()) {
        newCatsItem = home;
        home->GetFloor() == catsItem->GetFloor() ? TipsYesButtonClick() : goTips->SetActive(true);
    }
}

void Panel::TipsYesButtonClick() {
    // Kept before the first Seat call overwrites it. The two seats swap residents, so if the
    // edited seat was empty, the cat's former seat becomes empty.
    const std::string displaced = catsItem->GetCatsSelectedTypeNumber();
    catsItem->Seat(newCatsItem->GetCatsSelectedTypeNumber());
    newCatsItem->Seat(displaced);
    goTips->SetActive(false);
    FinishPlacing();
}

// Nothing has been moved while the question is open, so hiding it is enough.
void Panel::TipsNoButtonClick() { goTips->SetActive(false); }

void Panel::FinishPlacing() {
    for (CatRoleItem* card : allCatRoleItem) card->UpdateData();
    // The total is counted from the seats, so this runs after they have been assigned.
    AnalyticsUtility::Track_Funish_End(catsItem->GetFloor(), std::to_string(catsItem->catID), GetFunishEndSunNumber());
    newCatRoleItem->ShowSelect();
}

}  // namespace qv
