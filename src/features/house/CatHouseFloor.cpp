/*
 * Sets up one floor of the house and opens it when there are enough stars. Init deals the table's
 * rows out to the furniture slots and seats but opens nothing. UpdateLockData then fills the bar
 * from the former star count to the present one, opens the floor if the need is met, and PassOn
 * starts the next floor. The floors thus take their turns from the ground up, and the guide is
 * started from the same chain.
 */
#include "features/house/CatHouseFloor.h"

#include "features/house/BuildItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatsItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/Cache.h"
#include "texts/house.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {
namespace {

// The `type` of the row whose prices belong to the seats; the furniture slots look up rows by
// their own types.
constexpr char kSeatRow[] = "1";

const cat_house_building* FindRow(const std::vector<cat_house_building>& rows, const std::string& type) {
    // The result points into `rows` and is good only as long as that vector is left unchanged.
    const auto found = std::ranges::find(rows, type, &cat_house_building::type);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void CatHouseFloor::Init(CatHouseBuildingUIPanel& catHouseBuildingUIPanel,
                         const std::vector<cat_house_building>& allFloorData, CatHouseFloor* catHouseFloor,
                         int buildStarNumber) {
    this->catHouseBuildingUIPanel = catHouseBuildingUIPanel;
    this->catHouseFloor = catHouseFloor;
    this->buildStarNumber = buildStarNumber;
    // A count still running from an earlier visit would go on moving the bar and could open the
    // floor in the middle of this setup.
    counting_.Kill();

    for (BuildItem* slot : buildItems) {
        slot->Init(catHouseBuildingUIPanel, floor, FindRow(allFloorData, slot->type),
                   Cache().GetFurnitureUnLock(floor));
    }
    const cat_house_building* seats = FindRow(allFloorData, kSeatRow);
    for (std::size_t i = 0; i < catsItem.size(); ++i) {
        // A seat without a price is hidden, so a floor with no seat row shows no seats.
        const bool hasPrice = seats && i < seats->unlockNumber.size();
        catsItem[i]->node().SetActive(hasPrice);
        if (hasPrice) catsItem[i]->Init(floor, seats->unlockNumber[i], catHouseBuildingUIPanel);
    }

    // A floor that the table leaves out stays shut.
    floorUnlockNumber = allFloorData.empty() ? std::numeric_limits<int>::max() : allFloorData.front().floorUnlock;
    lockText->text = allFloorData.empty() ? "" : Utilitys::GetInfoById(Text::FloorStarsFormat, floorUnlockNumber);
    fallImage->fillAmount = ShareOfStars(buildStarNumber);
    ShowOrHildLock(!IsOpen());
}

bool CatHouseFloor::IsOpen() const { return Cache().GetBuildingFloor(floor) != 0; }

float CatHouseFloor::ShareOfStars(int stars) const {
    // With 30 stars needed, 12 give 0.4 and 33 give 1. A floor that needs 0 also gives 1, without
    // a division by zero.
    return stars < floorUnlockNumber ? static_cast<float>(stars) / static_cast<float>(floorUnlockNumber) : 1;
}

void CatHouseFloor::UpdateLockData() {
    ShowOrHildLock(!IsOpen());
    if (IsOpen()) return PassOn();
    const int stars = Cache().GetStarNumber();
    // With 30 needed, going from 12 to 33 stars runs the bar from 0.4 to 1 and then opens the
    // floor. With an unchanged count there is no animation, but the need is still tested.
    UnlockAnimator(ShareOfStars(buildStarNumber), ShareOfStars(stars), stars >= floorUnlockNumber,
                   stars != buildStarNumber);
}

void CatHouseFloor::UnlockAnimator(float old, float value, bool isOver, bool isAnimator) {
    // Runs on both paths, at once or after the bar, so the next floor gets its turn even if this
    // one stays shut.
    const auto finish = [this, isOver] {
        if (isOver) Open();
        PassOn();
    };
    fallImage->fillAmount = old;
    if (!isAnimator) return finish();
    counting_ = Tween::Value(this, old, value, animatorTime, [this](float share) { fallImage->fillAmount = share; });
    counting_.Eased(Ease::OutQuad).OnComplete(finish);
}

void CatHouseFloor::Open() {
    // Stored first, because IsOpen reads it back and PassOn asks IsOpen before it begins the
    // guide.
    Cache().SetBuildingFloor(floor);
    ShowOrHildLock(false);
    AnalyticsUtility::Track_Floor_Unlock(floor, "Star");
    House::PlaySound(node());
    onOpened();
}

void CatHouseFloor::PassOn() {
    // Begun before control goes up the chain: when floor 2 calls InitGuide, floor 1 points at its
    // target only if the furnish step has been set. Floor 2 makes that call whether it opened or
    // not.
    if (floor == 1 && IsOpen()) catHouseBuildingUIPanel->BeginGuide();
    if (catHouseFloor) catHouseFloor->UpdateLockData();
    if (floor == 2) catHouseBuildingUIPanel->InitGuide();
}

void CatHouseFloor::UpdateData() {
    for (BuildItem* slot : buildItems) slot->UpdateData(Cache().GetFurnitureUnLock(floor));
}

void CatHouseFloor::ShowOrHildLock(bool isShow) { goLock->SetActive(isShow); }

void CatHouseFloor::Guide() {
    if (floor == 1 && goGuide && House::GuideIsAt(House::kFurnishStep)) House::Mask().ShowGuideTwoInit(goGuide);
}

void CatHouseFloor::CatGuide() {
    for (CatsItem* seat : catsItem) seat->Guide();
}

}  // namespace qv
