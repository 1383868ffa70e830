/*
 * Prepares a scratch-off foil and puts a prize beneath it. Show hides the card while Init equips
 * it with material, brush and surface, and reveals it when that is done. InitData then fills in
 * the prize's text and picture, and EndAnimator copies the picture to the second pair of images.
 * Init and InitData both clear the stored prize type, so SetGoldAnimator has to be called after
 * them for GoldAnimator to send coins.
 */
#include "features/scratch/ScratchCardManager.h"

#include <fmt/core.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/scratching/EraseProgress.h"
#include "shell/language/Utilitys.h"
#include "texts/house.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void ScratchCardManager::Show(Camera* camera) {
    MainCamera = camera;
    goScratchCard->SetActive(false);
    node().SetActive(true);
    Init();
    goScratchCard->SetActive(true);
}

void ScratchCardManager::Hide() { node().SetActive(false); }

void ScratchCardManager::Init() {
    landRweardType = LandRweardType::None;
    // Material and brush are made on the first pass and kept, so showing the card again does not
    // load them again; scale and mode are set each time.
    if (!Card->material) Card->material = Material::Make(MaskShader);
    if (!Card->brush) Card->brush = AlphaMap::Load(EraseTexture.address);
    Card->brushScale = EraseTextureScale;
    Card->mode = Mode;
    if (ScratchSurfaceSpriteHasAlpha && !Progress->shape) {
        Progress->shape = AlphaMap::Load(ScratchSurfaceSprite.address);
        Progress->cutOff = MaskProgressCutOffValue;
    }
    // The rest concerns the canvas foil; with another render type the image and the surface stay
    // as they are.
    if (RenderType != ScratchCardRenderType::CanvasRenderer) return;
    ImageCard->SetActive(true);
    Card->surface = ImageCard;
    // A card already being scratched keeps its state here; ResetScratchCard is what covers it
    // regardless.
    if (!Card->Scratched()) Card->Cover();
    Image& foil = *ImageCard->Get<Image>();
    foil.sprite = ScratchSurfaceSprite;
    foil.material = Card->material;
}

void ScratchCardManager::InitData(GuagualeReward& guagualeReward) {
    const LandRweardType type = guagualeReward.landRweardType;
    landRweardType = LandRweardType::None;
    // Exactly one of the two pictures is switched on: the cover for a song, the head for any other
    // type.
    isEndShow = type != LandRweardType::Music;
    head->node().SetActive(isEndShow);
    headMusic->node().SetActive(!isEndShow);

    switch (type) {
        case LandRweardType::None: guagualeReward.Cotent(Utilitys::GetInfoById(Text::ScratchNothing)); break;
        case LandRweardType::Role: guagualeReward.Cotent(Utilitys::GetInfoById(Text::ScratchCat)); break;
        case LandRweardType::Free: guagualeReward.Cotent(Utilitys::GetInfoById(Text::ScratchFreeGo)); break;
        case LandRweardType::Diamond:
            guagualeReward.Cotent(fmt::format("+{0}COINS", guagualeReward.diamondNumber));
            break;
        case LandRweardType::Music: guagualeReward.Cotent(guagualeReward.MusicName()); break;
        // An unlisted type leaves the previous text and picture in place.
        default: return;
    }
    // The card shows a sum of gold without its unit.
    cotentText->text =
        type == LandRweardType::Diamond ? fmt::format("+{0}", guagualeReward.diamondNumber) : guagualeReward.cotent;
    // A cover is set through the start panel by its name, whereas other prizes carry their sprite
    // with them.
    if (type == LandRweardType::Music) {
        return UIRoot().GetInternalStartUIPanel()->IconImage(guagualeReward.headName, headMusic);
    }
    head->sprite = guagualeReward.head;
}

void ScratchCardManager::EndAnimator() {
    headJ->sprite = head->sprite;
    headMusicJ->sprite = headMusic->sprite;
    headJ->node().SetActive(isEndShow);
    headMusicJ->node().SetActive(!isEndShow);
}

void ScratchCardManager::GoldAnimator() {
    if (landRweardType != LandRweardType::Diamond) return;
    UIRoot().GetTokensUIPanel()->GoldAnimator({ImageCard->AnchoredPosition(), 0});
}

void ScratchCardManager::ResetScratchCard() {
    Card->Cover();
    EnableScratchCard();
    Progress->isCompleted = false;
}

}  // namespace qv
