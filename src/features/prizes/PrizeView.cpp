/*
 * Each Show method calls Clear first, then fills and switches on its own parts, so nothing of the
 * previous prize stays visible.
 */
#include "features/prizes/PrizeView.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/language/Utilitys.h"
#include "texts/prizes.h"

namespace qv {

void PrizeView::ShowGold(Sprite icon, int amount) {
    Clear();
    goldImage_2->sprite = std::move(icon);
    numberText_2->text = Utilitys::Format("X{0}", amount);
    SetActive({goldImage_2->node(), numberText_2->node()}, true);
}

void PrizeView::ShowSong(const std::string& title, Sprite cover) {
    Clear();
    if (cover) musicImage_2->sprite = std::move(cover);
    musicText_2->text = title;
    SetActive({goMusic, musicText_2->node()}, true);
}

// Borrows the song's text line for the kind of role.
void PrizeView::ShowRole(const RoleAssets& role, RoleKind kind) {
    Clear();
    roleImage_2->sprite = role.Head;
    musicText_2->text = Utilitys::GetInfoById(kind == RoleKind::Cat ? Text::PrizeCat : Text::PrizeBoard);
    SetActive({roleImage_2->node(), musicText_2->node()}, true);
}

// Only hides; sprites and texts keep their last values. A part that some Show method switches on
// must be listed here too.
void PrizeView::Clear() {
    SetActive({goldImage_2->node(), numberText_2->node(), goMusic, roleImage_2->node(), musicText_2->node()}, false);
}

}  // namespace qv
