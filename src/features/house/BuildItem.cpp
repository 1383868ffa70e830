/*
 * Shows one piece of furniture that can be chosen for a floor of the cat house, and plays its
 * building. Init stores the panel, floor and data that the other methods use, so it has to come
 * first. A tap hands the item to the panel through ShowDownUI. BuildAnimator runs on a timer into
 * FinishBuilding, which refreshes the floor and, after a pause, calls the panel's GuideFour.
 */
#include "features/house/BuildItem.h"

#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatHouseFloor.h"
#include "features/house/HouseRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/state/Cache.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {
namespace {

constexpr float kBuildSeconds = 0.8f;
constexpr float kSecondsToAdmire = 0.5f;

}  // namespace

void BuildItem::OnStart() {
    bulidButton = node().Get<Button>();
    BindClick(bulidButton, this, &BuildItem::BulidButtonClick);
}

void BuildItem::Init(CatHouseBuildingUIPanel& catHouseBuildingUIPanel, int floor,
                     const cat_house_building* buildingData, int number) {
    node().SetLocalScale(1);
    this->catHouseBuildingUIPanel = catHouseBuildingUIPanel;
    this->floor = floor;
    // The item keeps its own copy. Without data it is hidden, since UpdateData tests for data
    // before reading the condition.
    this->buildingData = buildingData ? std::optional(*buildingData) : std::nullopt;
    UpdateData(number);
}

void BuildItem::UpdateData(int number) {
    // A condition of 5 hides the item at 4 and shows it at 5.
    const bool isOffered = buildingData.has_value() && number >= buildingData->selectableConditions;
    isOffered ? Show() : Hide();
}

void BuildItem::Show() {
    ShowOrHideSelectedImage(false);
    UpdateHead();
    node().SetActive(true);
}

void BuildItem::Hide() { node().SetActive(false); }

void BuildItem::UpdateHead() {
    const int chosen = GetSelectedFurnitureTypeNumber();
    // Type 0 means that nothing is chosen yet, so goBuild and the default picture show.
    goBuild->SetActive(chosen == 0);
    headImage->sprite = chosen == 0 ? defaultHead : catHouseBuildingUIPanel->GetBuildSprite(PictureName(chosen));
    if (buildAnimator->IsLive()) buildAnimator->Play("None");
}

void BuildItem::ShowOrHideSelectedImage(bool isShow) { goSelectedImage->SetActive(isShow); }

int BuildItem::GetSelectedFurnitureTypeNumber() const { return Cache().GetSelectedFurnitureType(floor, type); }

std::string BuildItem::PictureName(std::size_t option) const {
    // Options count from 1, so option 1 is icon[0]. Zero or an option past the end gives an empty
    // name, and so does a negative number, which arrives here as a huge unsigned one.
    return option >= 1 && option <= buildingData->icon.size() ? buildingData->icon[option - 1] : "";
}

void BuildItem::BulidButtonClick() {
    ShowOrHideSelectedImage(true);
    catHouseBuildingUIPanel->ShowDownUI(type, floor, *this);
    PressDownAnimator();
}

void BuildItem::PressDownAnimator() { House::Press(node(), pressDownTweener, pressDownTweenerTwo); }
void BuildItem::Animator() { House::Pop(node(), pressDownTweener, pressDownTweenerTwo); }

void BuildItem::BuildAnimator(int floor) {
    if (buildAnimator->IsLive()) buildAnimator->Play("Tools");
    House::PlaySound(*goBuild);
    if (House::GuideIsAt(House::kFurnishStep)) House::Mask().IsStart();
    // The floor captured here is the parameter, not the field of the same name.
    Tween::After(this, kBuildSeconds, [this, floor] { FinishBuilding(floor); });
}

void BuildItem::FinishBuilding(int floor) {
    catHouseBuildingUIPanel->GetCatHouseFloor(floor)->UpdateData();
    // The panel may have no item by now; the flourish is then skipped, but the guide step still
    // follows.
    if (catHouseBuildingUIPanel->buildItem) {
        Animator();
        goBuild->Get<AudioSource>()->Stop();
        House::PlaySound(node());
    }
    // Falls 1.3 seconds after BuildAnimator began: 0.8 to build and 0.5 to admire.
    Tween::After(this, kSecondsToAdmire, [this] { catHouseBuildingUIPanel->GuideFour(); });
}

}  // namespace qv
