/*
 * Fills and runs one card of the role list. Init stores the cat's record and the panel, then draws
 * the card from what is saved about the cat. The clicks and UpdateData read both fields, so Init
 * has to come first. Choosing an owned cat goes straight to Unlock, while a purchase in gold or
 * videos gets there through Welcome, so both ways of seating share the same steps.
 */
#include "features/house/CatRoleItem.h"

#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatsItem.h"
#include "features/house/HouseRules.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/state/Cache.h"
#include "texts/house.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/sound/AudioUIPanel.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {

// A cat that is seated answers with its voice in place of the click.
void CatRoleItem::OnStart() {
    // These two don't go through BindClick; CatButtonClick asks for the click sound itself when
    // the cat isn't owned.
    catButton->onClick.Add(this, [this] { CatButtonClick(); });
    selectButton->onClick.Add(this, [this] { SelectButtonClick(); });
    BindClick(adButton, this, &CatRoleItem::AdButtonClick);
    BindClick(goldButton, this, &CatRoleItem::GoldButtonClick);
}

void CatRoleItem::Init(const RoleAssets& roleAssets, CatHouseBuildingUIPanel& catHouseBuildingUIPanel) {
    // Only the address is kept, so the record must outlive the card.
    this->roleAssets = &roleAssets;
    this->catHouseBuildingUIPanel = catHouseBuildingUIPanel;
    SetActive({goGoldTips, goAdTips}, false);
    head->sprite = roleAssets.Head;
    ShowPrice();
    ShowHome();
    HideSelect();
}

// Leaves exactly one of the three buttons showing: select for an owned cat, otherwise gold or
// video by the cat's unlock type.
void CatRoleItem::ShowPrice() {
    const Belonging cat(*roleAssets);
    const bool owned = cat.IsUnlocked();
    const bool forGold = roleAssets->UnlockType == RoleUnlockType::Gold;
    goLock->SetActive(!owned);
    selectButton->node().SetActive(owned);
    goldButton->node().SetActive(!owned && forGold);
    adButton->node().SetActive(!owned && !forGold);
    goldText->text = std::to_string(roleAssets->GoldNumber);
    adText->text = cat.VideoCaption(Text::OneVideo);
    // Raised but not lowered here, so one unowned video cat among the cards is enough to set it.
    if (!owned && !forGold) catHouseBuildingUIPanel->isRoleAd = true;
}

void CatRoleItem::ShowHome() {
    const CatsItem* home = catHouseBuildingUIPanel->ContrastData(RoleName());
    SetActive({goUse, selectImage}, home != nullptr);
    selectText->SetActive(!home);
    // Floor 2 reads "02".
    if (home) goUseText->text = fmt::format("0{}", home->GetFloor());
}

const std::string& CatRoleItem::RoleName() const { return roleAssets->Name; }
void CatRoleItem::ShowSelect() { goSelect->SetActive(true); }
void CatRoleItem::HideSelect() { goSelect->SetActive(false); }

void CatRoleItem::Guide() {
    GuideMask& mask = House::Mask();
    mask.CreateCircleMaskoffset(goGuide, House::kGuideOffset, {mask, [&mask] { mask.ShowGuideFive(); }});
}

void CatRoleItem::Unlock() {
    catHouseBuildingUIPanel->UpdateCatRoleItemData(*this, RoleName());
    goLock->SetActive(false);
    // Seating a cat ends the guide. Moving the saved step on from 3 to 4 keeps this branch from
    // running again.
    if (House::GuideIsAt(House::kSeatStep)) {
        Cache().BuildingGuide = House::kGuideDone;
        House::Mask().GuideOver();
        catHouseBuildingUIPanel->CloseRoleListButtonClick();
    }
    // The check matters because front() on an empty list is undefined.
    if (!roleAssets->catAudio.empty()) UIRoot().GetAudioUIPanel()->CatAudio(roleAssets->catAudio.front());
}

// The cat has just become the player's.
void CatRoleItem::Welcome() {
    // Seats the cat before the redraw, so that ShowHome looks for its home after the seat has
    // changed.
    Unlock();
    UpdateData();
}

void CatRoleItem::CatButtonClick() { Belonging(*roleAssets).IsUnlocked() ? Unlock() : ButtonClickAudio(); }

void CatRoleItem::GoldButtonClick() {
    if (Belonging(*roleAssets).BuyWithGold(kCatHouseSale, goGoldTips)) Welcome();
}

void CatRoleItem::AdButtonClick() {
    Belonging(*roleAssets).RequestVideo(kCatHouseSale, goAdTips, {this, [this] { PlayVideoRewards(); }});
}

// While CountVideo returns false, just the price is redrawn, which renews the video caption.
void CatRoleItem::PlayVideoRewards() { Belonging(*roleAssets).CountVideo(kCatHouseSale) ? Welcome() : ShowPrice(); }

}  // namespace qv
