/*
 * Fills, opens and closes the sheet of options for one furniture slot. ShowDownUI makes that slot
 * the shared `buildItem`, which the cards use when an option is chosen. Hiding the sheet keeps the
 * slot, while closing it also lets the slot go and takes off its highlight.
 */
#include "features/house/BuildItem.h"
#include "features/house/BuildingDownItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/HouseRules.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {

using Panel = CatHouseBuildingUIPanel;

void Panel::ShowDownUI(const std::string& type, int floor, BuildItem& newBuildItem) {
    const cat_house_building* row = Cache().GetBuildingData(type, floor);
    if (!row) return;
    isAd = false;
    downRectTransform->SetAnchoredPosition({0, kSheetOutY});
    if (buildItem && buildItem != &newBuildItem) buildItem->ShowOrHideSelectedImage(false);
    buildItem = newBuildItem;

    const int chosen = newBuildItem.GetSelectedFurnitureTypeNumber();
    for (std::size_t i = 0; i < allBuildingDownItem.size(); ++i) {
        BuildingDownItem& card = *allBuildingDownItem[i];
        const bool hasPrice = i < row->unlockNumber.size();
        card.node().SetActive(hasPrice);
        // Prices are indexed from 0 and pictures from 1, so the first price goes with picture 1.
        // With three prices, a fourth card stays hidden.
        if (hasPrice) card.Init(row->unlockNumber[i], newBuildItem.PictureName(i + 1), type, floor, chosen, *this);
    }

    goDown->SetActive(true);
    // Closing the role list gives scrolling back, so it has to come before the call below, which
    // locks it.
    CloseRoleListButtonClick();
    UIListViewAnimatorStart(floor, true);
    if (House::GuideIsAt(House::kFurnishStep)) House::Mask().HideGuide();
    if (isAd) AnalyticsUtility::Track_Ads_Show(House::kAdsType);
}

void Panel::HideDownUI() {
    UIListViewAnimatorEnd();
    goDown->SetActive(false);
}

void Panel::CloseDownButtonClick() {
    HideDownUI();
    if (buildItem) std::exchange(buildItem, nullptr)->ShowOrHideSelectedImage(false);
}

void Panel::Select() {
    for (BuildingDownItem* card : allBuildingDownItem) card->UpdateData();
    // Outside the guide's furnish step the sheet stays open, so the player can try other options.
    if (!House::GuideIsAt(House::kFurnishStep)) return;
    Cache().BuildingGuide = House::kSeatStep;
    HideDownUI();
    House::Mask().HideGuide();
}

}  // namespace qv
