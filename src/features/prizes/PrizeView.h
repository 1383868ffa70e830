#pragma once

#include <string>

#include "features/unlocking/Belonging.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Image;
class Label;

// Shows one prize at a time, with a line under it: gold, a song, or a cat or board. The `_2` tells its
// parts from those of the wheel, whose second page it is.
class PrizeView : public Component {
public:
    Ref<Image> goldImage_2;
    Ref<Label> numberText_2;
    Ref<Node> goMusic;  // The cover and its frame.
    Ref<Image> musicImage_2;
    Ref<Image> roleImage_2;
    Ref<Label> musicText_2;  // The song's title, or whether the prize is a cat or a board.

    void ShowGold(Sprite icon, int amount);
    // Without a cover, `musicImage_2` is left for the caller to load.
    void ShowSong(const std::string& title, Sprite cover = {});
    void ShowRole(const RoleAssets& role, RoleKind kind);
    void Clear();
};

}  // namespace qv
