#pragma once

#include <memory>

#include "features/carousel/RoleCarouselItemData.h"
#include "platform/widgets/scrolling/CarouselView.h"

namespace qv {

class Animator;
class Button;
class Image;
class Label;

// One head in the carousel of cats.
class RoleCarouselCell : public CarouselCell {
public:
    Ref<Animator> animator;  // Its state "scroll" takes the cell from one end of the window to the other.
    Ref<Button> button;
    Ref<Image> headImage;
    Ref<Node> goCheck;     // The cat is in use.
    Ref<Node> goUseImage;  // The cat is the player's.
    Ref<Node> goNew;
    Ref<Node> goAttributeType;  // The bonus badge:
    Ref<Label> attributeText;
    Ref<Node> goAttributeCheck, goAttributeNone;  // its ground for the cat in use, and for any other;
    Ref<Node> goCrystal, goHp;                    // its icon for gold, and for hearts.

    void Initialize(std::shared_ptr<const RoleCarouselContext> context);
    void UpdateContent(std::shared_ptr<RoleCarouselItemData> item);
    void UpdatePosition(float position) override;
    // The cat in use has changed.
    void UpdateCheck();

    void OnEnable() override { UpdatePosition(currentPosition); }

private:
    // In the centre, and out of it.
    void Selected();
    void Unchecked();
    void SetAttributeBg(bool isCheck);
    void ShowBonus();
    bool HasNewBadge() const;

    std::shared_ptr<const RoleCarouselContext> context_;
    std::shared_ptr<RoleCarouselItemData> itemData;
    float currentPosition = 0;
};

}  // namespace qv
