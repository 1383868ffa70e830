#include "features/house/BuildingDownItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatHouseFloor.h"
#include "features/house/CatRoleItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/scrolling/ScrollView.h"
#include "shell/state/Cache.h"
#include "ui/currency/GoldUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/widgets/guide/GuideMask.h"
#include "ui/widgets/lists/UIListView.h"

namespace qv {

using Panel = CatHouseBuildingUIPanel;

// A floor can finish opening after the player has left. The guide then waits for the next visit.
void Panel::BeginGuide() {
    if (Cache().BuildingGuide >= House::kFurnishStep || !node().IsActive()) return;
    Cache().BuildingGuide = House::kFurnishStep;
    HoldForGuide();
}

// All that the guide points at is on the first floor, and the player cannot scroll to it, nor close a pop-up that
// was opened over it while the floor was opening.
void Panel::HoldForGuide() {
    if (const auto& freeGold = UIRoot().goldUIPanel) freeGold->Hide();
    ScrollTo(1);
    scrollRect->vertical = false;
    House::Mask().ShowBG();
}

void Panel::InitGuide() { GetCatHouseFloor(1)->Guide(); }

void Panel::DownGuide() {
    const BuildingDownItem& first = *allBuildingDownItem.front();
    if (!House::GuideIsAt(House::kFurnishStep) || first.numberId != 1) return;
    GuideMask& mask = House::Mask();
    mask.CreateCircleMaskoffset(first.goGuide, House::kGuideOffset, {mask, [&mask] { mask.ShowGuideThree(); }});
}

void Panel::GuideFour() { GetCatHouseFloor(1)->CatGuide(); }

void Panel::CatsGuide() {
    const bool guided = House::GuideIsAt(House::kSeatStep);
    uIListView_Role->scrollRect->vertical = !guided;
    if (guided && !allCatRoleItem.empty()) allCatRoleItem.front()->Guide();
}

}  // namespace qv
