/*
 * Picks the pictures for the current scene in Init, then shows each judgement with an item from a
 * first-in first-out pool that grows on demand.
 */
#include "ui/widgets/combo/ComboUIPanel.h"

#include "platform/graphics/camera/Camera.h"
#include "shell/state/GameCacheData.h"
#include "ui/widgets/combo/ComboItem.h"

namespace qv {

void ComboUIPanel::Init() {
    goAllPool.clear();
    const int scene = GameCacheData::Instance->sceneIndex;
    // A scene index outside the list gives empty pictures.
    comboData = scene >= 0 && scene < std::ssize(allComboData) ? allComboData[scene] : ComboData{};
}

void ComboUIPanel::Show(Vec3 vec, int number) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    GetPool().Show(*this, Vec2(node().ToLocal({camera->WorldToCanvas(vec), 0})), SpriteFor(number));
}

Sprite ComboUIPanel::SpriteFor(int number) const {
    switch (number) {
        case -1: return comboData.miss;
        case 1: return comboData.prefact;
        case 2: return comboData.great;
        default: return {};
    }
}

ComboItem& ComboUIPanel::GetPool() {
    // A new item goes through the pool as well, so it is inactive until Show has placed it, and
    // the queue below has a front.
    if (goAllPool.empty()) RecoveryPool(Instantiate<ComboItem>(goComboItem, &node()));
    ComboItem& item = *goAllPool.front();
    goAllPool.pop_front();
    return item;
}

void ComboUIPanel::RecoveryPool(ComboItem& go) {
    go.node().SetActive(false);
    goAllPool.emplace_back(go);
}

}  // namespace qv
