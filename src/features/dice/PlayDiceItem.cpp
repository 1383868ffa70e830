/*
 * Draws the prize of one dice square and swaps it for the collected mark. Show copies the record
 * and reveals the widgets for its reward type; GetInit hides them again and turns on goGet.
 */
#include "features/dice/PlayDiceItem.h"

#include "platform/motion/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/state/GameCacheData.h"

namespace qv {

void PlayDiceItem::Show(const PlayDiceDatas& monopolyDatas) {
    playDiceDatas = monopolyDatas;
    // Clears what an earlier Show turned on, as the cases below do not hide each other's widgets.
    HidePrize();
    switch (playDiceDatas.landRweardType) {
        case LandRweardType::Free: SetActive({goFree}, true); break;
        case LandRweardType::Role: {
            roleHead->node().SetActive(true);
            const RoleAssets* role = GameCacheData::Instance->GetRoleInfoData(playDiceDatas.RoleName);
            // An unknown role leaves the sprite as it was.
            if (role) roleHead->sprite = role->Head;
            break;
        }
        case LandRweardType::Diamond:
            goldHead->node().SetActive(true);
            goldHead->sprite = playDiceDatas.goldHead;
            goldText->text = fmt::format("X{}", playDiceDatas.goldNumber);
            break;
        default: break;
    }
}

void PlayDiceItem::GoldAnimator() {
    getAnimator->Play("In");
    // Applied at once, without waiting for the flourish to finish.
    GetInit();
}

void PlayDiceItem::GetInit() {
    goNormal->SetActive(false);
    goGet->SetActive(true);
    HidePrize();
}

void PlayDiceItem::HidePrize() { SetActive({goldHead->node(), roleHead->node(), goFree}, false); }

}  // namespace qv
