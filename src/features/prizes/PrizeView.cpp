#include "features/prizes/PrizeView.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "texts/prizes.h"

namespace qv {

void PrizeView::ShowGold(Sprite icon, int amount) {
    Clear();
    goldImage->sprite = std::move(icon);
    numberText->text = Utilitys::Format("X{0}", amount);
    SetActive({goldImage->node(), numberText->node()}, true);
}

void PrizeView::ShowSong(const std::string& title, Sprite cover) {
    Clear();
    if (cover) musicImage->sprite = std::move(cover);
    nameText->text = title;
    SetActive({goMusic, nameText->node()}, true);
}

void PrizeView::ShowRole(const RoleAssets& role, RoleKind kind) {
    Clear();
    roleImage->sprite = role.Head;
    nameText->text = Utilitys::GetInfoById(kind == RoleKind::Cat ? Text::PrizeCat : Text::PrizeBoard);
    SetActive({roleImage->node(), nameText->node()}, true);
}

void PrizeView::Clear() {
    SetActive({goldImage->node(), numberText->node(), goMusic, roleImage->node(), nameText->node()}, false);
}

}  // namespace qv
