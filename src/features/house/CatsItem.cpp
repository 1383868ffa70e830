/*
 * Keeps a seat's picture in step with its saved lock and resident, both stored under the floor and
 * catID. Init supplies the floor, price and panel that the other methods use, so it must run
 * before them. Clicks are handed to the panel along with the seat itself.
 */
#include "features/house/CatsItem.h"

#include "features/house/CatHouseBuildingUIPanel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {

void CatsItem::OnStart() { BindClick(catButton, this, &CatsItem::CatButtonClick); }

void CatsItem::Init(int floor, int unlockNumber, CatHouseBuildingUIPanel& catHouseBuildingUIPanel) {
    node().SetLocalScale(1);
    this->floor = floor;
    this->catHouseBuildingUIPanel = catHouseBuildingUIPanel;
    goldNumber = unlockNumber;
    isLock = Cache().GetCatsUnlockType(floor, catID) == 0;
    // A price of 0 opens the seat on its first Init. Saving 1 keeps later calls from reporting it
    // again.
    if (isLock && goldNumber == 0) {
        isLock = false;
        Cache().SetCatsUnlockType(floor, catID, 1);
        AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catID), "Free");
    }
    UpdateHead();
    Guide();
}

void CatsItem::Seat(const std::string& name) {
    Cache().SetCatsSelectedType(floor, catID, name);
    UpdateData();
}

// Reads the lock again from the cache, whereas UpdateUnlockData takes it as open without looking.
void CatsItem::UpdateData() {
    isLock = Cache().GetCatsUnlockType(floor, catID) == 0;
    UpdateHead();
    SelectAnimator();
}

void CatsItem::UpdateUnlockData() {
    isLock = false;
    UpdateHead();
}

void CatsItem::UpdateHead() {
    roleNames = GetCatsSelectedTypeNumber();
    const bool empty = roleNames == House::kNobody;
    headImage->sprite = empty ? defaultHead : catHouseBuildingUIPanel->GetResidentSprite(roleNames);
    goLock->SetActive(isLock);
    goIncrease->SetActive(empty && !isLock);
}

std::string CatsItem::GetCatsSelectedTypeNumber() const { return Cache().GetCatsSelectedType(floor, catID); }

void CatsItem::CatButtonClick() {
    // A locked seat goes to the panel too, with false and its price.
    catHouseBuildingUIPanel->ShowRoleListData(catID, floor, *this, !isLock, goldNumber);
    if (!isLock) PressDownAnimator();
}

void CatsItem::Guide() {
    if (goGuide && catID == 1 && House::GuideIsAt(House::kSeatStep)) House::Mask().ShowGuideFourInit(goGuide);
}

}  // namespace qv
