#pragma once

#include <string>

#include "features/unlocking/Belonging.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Image;
class Label;

// Shows one prize at a time, with a line under it: gold, a song, or a cat or board.
class PrizeView : public Component {
public:
    Ref<Image> goldImage;
    Ref<Label> numberText;
    Ref<Node> goMusic;  // The cover and its frame.
    Ref<Image> musicImage;
    Ref<Image> roleImage;
    Ref<Label> nameText;

    void ShowGold(Sprite icon, int amount);
    // Without a cover, `musicImage` is left for the caller to load.
    void ShowSong(const std::string& title, Sprite cover = {});
    void ShowRole(const RoleAssets& role, RoleKind kind);
    void Clear();
};

}  // namespace qv
