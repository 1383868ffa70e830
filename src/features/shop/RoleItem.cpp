/*
 * Shows one record as a shop card and handles its buttons. Show works out the card's state from
 * the record and the cache, and UpdateData runs it again with the name now in use. Buying with
 * gold or watching enough videos leads to TakePrize, which selects the record, previews it and
 * lets the panel announce the win. The card holds a pointer to its record, which must outlive it,
 * and Show has to come before any click.
 */
#include "features/shop/RoleItem.h"

#include "features/shop/NewRoleShopUIPanel.h"
#include "features/unlocking/RoleDisplay.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "texts/shop.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

// Records numbered from here on only pad the grid.
constexpr int kFirstPatchNumber = 99999;

// Looking at a card and choosing it are answered by the record's voice, in place of the click.
void RoleItem::OnCreate() {
    bgButton->onClick.Add(this, [this] { BrowseClick(); });
    selectButton->onClick.Add(this, [this] { SelectButtonClick(); });
    BindClick(goldButton, this, &RoleItem::GoldUnlockButtonClick);
    BindClick(adButton, this, &RoleItem::AdUnlockButtonClick);
}

void RoleItem::Show(const RoleAssets& record, NewRoleShopUIPanel& shop, const std::string& roleName, RoleKind tab) {
    node().SetActive(true);
    roleData = &record;
    newRoleShopUIPanel = shop;
    uIToggleIndex = tab;
    head->sprite = record.Head;
    // A record without audio leaves the clip empty, which also clears the voice of the record this
    // reused card showed before.
    clip = record.catAudio.empty() ? nullptr : record.catAudio.front().Get();
    SetActive({goGoldTips, goAdTips}, false);
    ShowBonus();

    // Number 99998 is an ordinary record, 99999 is padding: no lock, no button, no mark of use, no
    // news.
    const bool isPatch = RoleNumber(record) >= kFirstPatchNumber;
    const bool isInUse = !isPatch && record.Name == roleName;
    // The states exclude each other: an unlocked record in use gets the mark, an unlocked one not
    // in use gets the select button, and a locked one gets the lock and an offer.
    const bool isOnOffer = !isPatch && !isInUse;
    const bool isLocked = !Item().IsUnlocked();
    SetActive({goUse, goBgUse}, isInUse);
    goBg->SetActive(!isInUse);
    goUnlock->SetActive(isOnOffer && isLocked);
    selectButton->node().SetActive(isOnOffer && !isLocked);
    // All are cleared first, as the card may have shown another record; the calls below turn on
    // what applies.
    SetActive({goldButton->node(), adButton->node(), goRed, goNew}, false);
    if (isOnOffer && isLocked) ShowOffer();
    if (!isPatch) ShowNews();
}

void RoleItem::UpdateData(const std::string& roleName) {
    Show(*roleData, *newRoleShopUIPanel, roleName, uIToggleIndex);
}

void RoleItem::ShowBonus() {
    // A badge needs both the matching attribute type and a value other than zero.
    goHp->SetActive(roleData->RoleAttributeType == AttributeType::Hp && roleData->HP != 0);
    hpText->text = Utilitys::Format("+{0}", roleData->HP);
    goGold->SetActive(roleData->RoleAttributeType == AttributeType::Gold && roleData->CoinPercent != 0);
    goldText->text = Utilitys::Format("+{0}%", BonusPercent(roleData->CoinPercent));
}

void RoleItem::ShowOffer() {
    if (roleData->UnlockType == RoleUnlockType::Gold) {
        goldButtonText->text = std::to_string(roleData->GoldNumber);
        goldButton->node().SetActive(true);
    } else {
        InitAdNumber();
        adButton->node().SetActive(true);
        newRoleShopUIPanel->AdsShow(uIToggleIndex);
    }
}

void RoleItem::ShowNews() {
    if (Item().IsSeen()) return;
    // A record that is already owned is quietly marked as seen, without a dot.
    if (Item().IsUnlocked()) return Item().MarkSeen();
    goRed->SetActive(true);
    goNew->SetActive(roleData->roleType == RoleType::New);
}

void RoleItem::InitAdNumber() { adButtonText->text = Item().VideoCaption(Text::UnlockedByVideo); }

void RoleItem::BrowseClick() {
    const std::string previewed = newRoleShopUIPanel->GetRoleName(uIToggleIndex);
    // When the record is already in the preview, or there is no preview, a click just plays the
    // voice and selects nothing.
    if (previewed == roleData->Name || previewed == "-1") return UIRoot().GetAudioUIPanel()->CatAudio(clip);
    // Clicking an owned card puts it in use at once; a locked one is merely previewed.
    Item().IsUnlocked() ? SelectButtonClick() : UpdateBrowseData();
}

void RoleItem::UpdateBrowseData() {
    UIRoot().GetAudioUIPanel()->CatAudio(clip);
    SetActive({goRed, goNew}, false);
    if (!Item().IsSeen()) {
        // Must come before UpdateRed, which searches the tab for records still unseen.
        Item().MarkSeen();
        newRoleShopUIPanel->UpdateRed(uIToggleIndex);
    }
    newRoleShopUIPanel->CreateRoleOrVehicle(uIToggleIndex, false, roleData);
}

void RoleItem::SelectButtonClick() {
    // The selection has to change first: UpdateData reads it back from the cache to decide which
    // card carries the mark.
    Item().Wear(kShopSale.page);
    UpdateBrowseData();
    newRoleShopUIPanel->UpdateData(uIToggleIndex);
}

void RoleItem::GoldUnlockButtonClick() {
    if (Item().BuyWithGold(kShopSale, goGoldTips)) TakePrize();
}

void RoleItem::AdUnlockButtonClick() {
    Item().RequestVideo(kShopSale, goAdTips, {this, [this] { PlayVideoRewards(); }});
}

// While videos are still lacking, the caption alone is refreshed; the last one takes the prize.
void RoleItem::PlayVideoRewards() { Item().CountVideo(kShopSale) ? TakePrize() : InitAdNumber(); }

void RoleItem::TakePrize() {
    SelectButtonClick();
    newRoleShopUIPanel->onWon();
}

}  // namespace qv
