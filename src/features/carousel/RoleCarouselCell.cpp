/*
 * Draws one head of the carousel from shared item data and from what the game cache holds about
 * the cat. Initialize comes first, since UpdateContent reads the selected index from the context
 * it stores. UpdateContent binds an item and redraws the whole cell, while UpdateCheck can run
 * alone later to refresh the in-use marks.
 */
#include "features/carousel/RoleCarouselCell.h"

#include "features/unlocking/RoleDisplay.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"

namespace qv {

void RoleCarouselCell::Initialize(std::shared_ptr<const RoleCarouselContext> context) {
    context_ = std::move(context);
    // The index is read at the tap and not here, so it may change after this call.
    button->onClick.Add(this, [this] { context_->OnCellClicked(index); });
}

void RoleCarouselCell::UpdateContent(std::shared_ptr<RoleCarouselItemData> item) {
    itemData = std::move(item);
    headImage->sprite = itemData->Head;
    UpdateCheck();
    // Goes before the badge test: a new cat in the centre is recorded as seen here, so its badge
    // is already gone below.
    index == context_->SelectedIndex ? Selected() : Unchecked();
    ShowBonus();
    goNew->SetActive(HasNewBadge());
}

void RoleCarouselCell::UpdatePosition(float position) {
    currentPosition = position;
    // The position is stored first, so that OnEnable can replay it.
    if (!animator->IsLive()) return;
    animator->Play("scroll", position);
    // At speed 0 the state holds the frame for this position.
    animator->speed = 0;
}

void RoleCarouselCell::UpdateCheck() {
    const GameCacheData& cache = *GameCacheData::Instance;
    const bool isInUse = itemData->Id == cache.GetSelectedRole();
    if (isInUse && cache.GetRoleUnlock(itemData->Id)) itemData->IsUnlock = true;
    goCheck->SetActive(isInUse);
    SetAttributeBg(isInUse);
    goUseImage->SetActive(itemData->IsUnlock);
}

void RoleCarouselCell::Selected() {
    if (HasNewBadge()) GameCacheData::Instance->SetRoleNewNumber(itemData->Id, 1);
    button->node().SetSize({315, 335}).SetAnchoredPosition({0, 11});
}

void RoleCarouselCell::Unchecked() { button->node().SetSize({288, 310}).SetAnchoredPosition({0, 0}); }

void RoleCarouselCell::SetAttributeBg(bool isCheck) {
    goAttributeCheck->SetActive(isCheck);
    goAttributeNone->SetActive(!isCheck);
}

void RoleCarouselCell::ShowBonus() {
    const AttributeType bonus = itemData->attributeType;
    goAttributeType->SetActive(bonus != AttributeType::None);
    goHp->SetActive(bonus == AttributeType::Hp);
    goCrystal->SetActive(bonus == AttributeType::Gold);
    // An hp of 3 reads +2.
    attributeText->text = bonus == AttributeType::Hp ? Utilitys::Format("+{0}", itemData->hp - 1)
                                                     : Utilitys::Format("+{0}%", BonusPercent(itemData->coinPercent));
}

bool RoleCarouselCell::HasNewBadge() const {
    return itemData->roleType == RoleType::New && GameCacheData::Instance->GetRoleNewNumber(itemData->Id) != 1;
}

}  // namespace qv
