/*
 * Fills in the world's texts and switches them on and off, the two song texts together and the
 * invincibility count by itself.
 */
#include "run/view/New3DUi.h"

#include <fmt/format.h>

#include "platform/graphics/WorldText.h"
#include "platform/scene/Node.h"

namespace qv {

void New3DUi::Init() {
    Hide();
    invincibleTime->node().SetActive(false);
}

void New3DUi::ShowMusicData(const std::string& name, const std::string& difficulty, Color color) {
    SetActive({musicName->node(), musicDifficulty->node()}, true);
    musicName->text = name;
    musicDifficulty->text = difficulty;
    musicDifficulty->color = color;
}

void New3DUi::Hide() { SetActive({musicName->node(), musicDifficulty->node()}, false); }

void New3DUi::ShowInvincible() { invincibleTime->node().SetActive(true); }

void New3DUi::UpdateInvincibleTime(float number) { invincibleTime->text = fmt::format("{}", number); }

void New3DUi::HideInvincible() {
    invincibleTime->node().SetActive(false);
    // Set back while hidden, so that the old number does not flash up at the next ShowInvincible.
    UpdateInvincibleTime(0);
}

}  // namespace qv
