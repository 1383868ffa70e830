/*
 * Drives one option card on the furniture sheet, from its stored state and price to the moment it
 * is chosen. Init loads the state and shows the button that fits the price; paying or watching
 * enough videos ends in FurnitureTypeUnLock, which goes on to Select. Select writes the choice to
 * the cache and drives both the panel and its current slot, so the panel's `buildItem` must be set
 * before a card is initialised.
 */
#include "features/house/BuildingDownItem.h"

#include "features/house/BuildItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "texts/house.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {

void BuildingDownItem::OnStart() {
    BindClick(goldButton, this, &BuildingDownItem::GoldButtonClcik);
    BindClick(adButton, this, &BuildingDownItem::AdButtonClick);
    BindClick(freeButton, this, &BuildingDownItem::Select);
    BindClick(headButton, this, &BuildingDownItem::HeadButtonClick);
}

void BuildingDownItem::Init(int goldNumber, const std::string& icon, const std::string& type, int floor, int ID,
                            CatHouseBuildingUIPanel& catHouseBuildingUIPanel) {
    this->goldNumber = goldNumber;
    this->type = type;
    this->floor = floor;
    this->catHouseBuildingUIPanel = catHouseBuildingUIPanel;
    head->sprite = catHouseBuildingUIPanel.GetBuildIocnSprite(icon);
    SetActive({goGoldTips, goAdTips, goSelect}, false);

    Unlock = static_cast<State>(Cache().GetFurnitureTypeUnLock(numberId, floor, type));
    // Set from the stored state before a price of 0 turns that into Unlocked, so a free option
    // still shows the mark the first time.
    goRed->SetActive(Unlock == State::Unseen);
    if (goldNumber == 0) Store(State::Unlocked);
    ShowPrice();

    // Here the stored choice equals `numberId`, so Select saves and tracks nothing; it puts the
    // mark on and refreshes the slot's picture.
    if (ID == numberId) Select();
    if (numberId == 1 && goGuide && House::GuideIsAt(House::kFurnishStep)) House::Mask().IsStart();
}

void BuildingDownItem::ShowPrice() {
    const bool locked = Unlock != State::Unlocked;
    goLock->SetActive(locked);
    freeButton->node().SetActive(!locked);
    goldButton->node().SetActive(locked && goldNumber > 0);
    adButton->node().SetActive(locked && goldNumber < 0);
    if (!locked) return;
    // The sign of the price picks the way to pay: 200 shows the gold button with "200", a negative
    // price shows the video button, and 0 has been unlocked before this point.
    if (goldNumber > 0) {
        goldButtonText->text = std::to_string(goldNumber);
    } else {
        adButtonText->text = VideoProgress(VideosWatched(), House::VideosFor(goldNumber), Text::OneVideo);
        // The panel clears this flag before it initialises the cards and reads it afterwards, to
        // report that an option with videos was on show.
        catHouseBuildingUIPanel->isAd = true;
    }
}

void BuildingDownItem::UpdateData() {
    if (Unlock == State::Unlocked) goSelect->SetActive(false);
}

void BuildingDownItem::Store(State state) {
    Unlock = state;
    Cache().SetFurnitureTypeUnLock(numberId, floor, type, static_cast<int>(state));
}

void BuildingDownItem::MarkSeen() {
    // The test keeps an unlocked option from being set back to Seen.
    if (Unlock == State::Unseen) Store(State::Seen);
    goRed->SetActive(false);
}

void BuildingDownItem::Select() {
    CatHouseBuildingUIPanel& screen = *catHouseBuildingUIPanel;
    BuildItem& slot = *screen.buildItem;
    // Has to be read before the new choice overwrites it, as it decides all that follows. With 0
    // the slot was empty: the piece is counted for the floor, the sheet is hidden and the piece is
    // built. Going from 1 to 2 saves, pops and redraws; choosing 2 again just redraws.
    const int former = Cache().GetSelectedFurnitureType(floor, type);
    if (former == 0) {
        Cache().SetFurnitureUnLock(floor);
        screen.HideDownUI();
        slot.BuildAnimator(floor);
    }
    screen.Select();
    SetActive({goLock, goRed, goldButton->node(), adButton->node()}, false);
    SetActive({goSelect, freeButton->node()}, true);

    if (former != numberId) {
        Cache().SetSelectedFurnitureType(floor, type, numberId);
        if (former != 0) slot.Animator();
        AnalyticsUtility::Track_Funish_End(floor, slot.type, screen.GetFunishEndSunNumber());
    }
    if (former != 0) slot.UpdateHead();
}

void BuildingDownItem::FurnitureTypeUnLock() {
    Store(State::Unlocked);
    Select();
}

// The count is shared by all the options of a slot.
int BuildingDownItem::VideosWatched() const { return Cache().GetAdUnlockFurnitureType(floor, type); }

void BuildingDownItem::HeadButtonClick() { Unlock == State::Unlocked ? Select() : MarkSeen(); }

void BuildingDownItem::GoldButtonClcik() {
    House::Pay(goldNumber, goGoldTips) == Payment::Refused ? MarkSeen() : FurnitureTypeUnLock();
}

void BuildingDownItem::AdButtonClick() {
    MarkSeen();
    House::RequestVideo(goldNumber, VideosWatched(), {this, [this] { PlayVideoRewards(); }},
                        {this, [this] { FilailAdTap(); }});
}

void BuildingDownItem::PlayVideoRewards() {
    // The raised count is stored first and then read back. If three videos are needed and one was
    // watched, this one makes two and renews the label; the next makes three and unlocks the
    // option.
    Cache().SetAdUnlockFurnitureType(floor, type, VideosWatched() + 1);
    VideosWatched() < House::VideosFor(goldNumber) ? ShowPrice() : FurnitureTypeUnLock();
}

void BuildingDownItem::FilailAdTap() { RestartNotice(goAdTips); }

}  // namespace qv
