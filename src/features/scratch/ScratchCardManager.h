#pragma once

#include <string>

#include "platform/widgets/scratching/ScratchCard.h"
#include "shell/records/Rewards.h"

namespace qv {

class Camera;
class EraseProgress;
class Image;
class Label;

// A prize under a foil that the player scratches off.
class ScratchCardManager : public Component {
public:
    enum class ScratchCardRenderType { MeshRenderer, SpriteRenderer, CanvasRenderer };

    // The foil
    Ref<Camera> MainCamera;
    ScratchCardRenderType RenderType = ScratchCardRenderType::CanvasRenderer;
    SpriteResource ScratchSurfaceSprite;
    // If so, what is more transparent than the cut-off does not count as foil.
    bool ScratchSurfaceSpriteHasAlpha = false;
    float MaskProgressCutOffValue = 0.33f;
    SpriteResource EraseTexture;
    Vec2 EraseTextureScale{1, 1};
    ScratchCard::ScratchMode Mode = ScratchCard::ScratchMode::Erase;
    std::string MaskShader;
    Ref<ScratchCard> Card;
    Ref<EraseProgress> Progress;
    Ref<Node> ImageCard;
    Ref<Node> goScratchCard;

    // The prize's picture, or its song's cover; those ending in J take over after the reveal.
    Ref<Image> head, headJ, headMusic, headMusicJ;
    Ref<Label> cotentText;

    void Show(Camera* camera);
    void Hide();
    void Init();
    // Puts the prize under the foil, and writes its description into the record.
    void InitData(GuagualeReward& guagualeReward);
    void EndAnimator();

    // Coins fly from the card if the type that was set is gold.
    void SetGoldAnimator(LandRweardType type) { landRweardType = type; }
    void GoldAnimator();

    void ResetScratchCard();
    void DisableScratchCard() { Card->disabled = true; }
    void EnableScratchCard() { Card->disabled = false; }

private:
    LandRweardType landRweardType = LandRweardType::None;
    bool isEndShow = true;  // The prize is not a song.
};

}  // namespace qv
