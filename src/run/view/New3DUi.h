#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace qv {

class WorldText;

// The texts that stand in the world: the song's name and difficulty at home, and the seconds of invincibility in a run.
class New3DUi : public Component {
public:
    Ref<WorldText> musicName;
    Ref<WorldText> musicDifficulty;
    Ref<WorldText> invincibleTime;

    void Init();
    void ShowMusicData(const std::string& name, const std::string& difficulty, Color color);
    void Hide();
    void ShowInvincible();
    void UpdateInvincibleTime(float number);
    void HideInvincible();
};

}  // namespace qv
