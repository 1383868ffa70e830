/*
 * Shows the price of a locked seat over the role list and takes the payment, in gold or in videos.
 * ShowRoleListData keeps the price, floor and seat number in fields that the button handlers and
 * video callbacks work from. Either way of paying ends in GoldUnlockRewards, which stores the
 * unlock and lifts the cover.
 */
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatsItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/state/Cache.h"
#include "texts/shop.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

using Panel = CatHouseBuildingUIPanel;

void Panel::ShowRoleListData(int catId, int floor, CatsItem& newCatsItem, bool isLock, int goldNumber) {
    roleListRectTransform->SetAnchoredPosition({0, kSheetOutY});
    goRoleListLock->SetActive(!isLock);
    // For an open seat these fields keep the values of the last locked one, so they say nothing
    // about the seat being edited.
    if (!isLock) {
        this->goldNumber = goldNumber;
        this->floor = floor;
        this->catId = catId;
        ShowSeatPrice();
    }
    // Must be set before the list is shown, because the list looks up the seat's resident through
    // it.
    catsItem = newCatsItem;
    ShowRoleListUI(floor);
}

void Panel::ShowSeatPrice() {
    SetActive({goGoldTips, goAdTips}, false);
    // Any price below 1 counts as a price in videos, so 0 is not free here as it is for furniture.
    const bool forGold = goldNumber >= 1;
    roleGoldButton->node().SetActive(forGold);
    adButton->node().SetActive(!forGold);
    if (forGold) {
        goRoleGoldText->text = std::to_string(goldNumber);
    } else {
        const int watched = Cache().GetCatsAdNumber(floor, catId);
        adButtonText->text = VideoProgress(watched, House::VideosFor(goldNumber), Text::UnlockedByVideo);
        AnalyticsUtility::Track_Ads_Show(House::kAdsType);
    }
}

void Panel::RoleGoldButtonClick() {
    const Payment payment = House::Pay(goldNumber, goGoldTips);
    if (payment != Payment::Refused) GoldUnlockRewards();
    // Any result but Refused unlocks the seat, but just a real payment is reported as one.
    if (payment == Payment::Paid) AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catId), "Coin");
}

void Panel::GoldUnlockRewards() {
    goRoleListLock->SetActive(false);
    Cache().SetCatsUnlockType(floor, catId, 1);
    catsItem->UpdateUnlockData();
}

void Panel::AdButtonClick() {
    House::RequestVideo(goldNumber, Cache().GetCatsAdNumber(floor, catId), {this, [this] { PlayVideoRewards(); }},
                        {this, [this] { FilailAdTap(); }});
}

void Panel::PlayVideoRewards() {
    const int watched = Cache().GetCatsAdNumber(floor, catId) + 1;
    const int needed = House::VideosFor(goldNumber);
    // Stored before the comparison, so progress is kept for this seat even if the player turns to
    // another. With three needed, a second video renews the label and a third unlocks the seat.
    Cache().SetCatsAdNumber(floor, catId, watched);
    if (watched < needed) {
        adButtonText->text = VideoProgress(watched, needed, Text::UnlockedByVideo);
    } else {
        GoldUnlockRewards();
        AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catId), "Ad");
    }
}

void Panel::FilailAdTap() { RestartNotice(goAdTips); }

}  // namespace qv
