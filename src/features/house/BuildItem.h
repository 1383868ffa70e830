#pragma once

#include <optional>
#include <string>

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"
#include "shell/tables/Rows.h"

namespace qv {

class Animator;
class Button;
class CatHouseBuildingUIPanel;
class Image;

// A place for one piece of furniture. Its node has its button, and the sound of a finished piece.
class BuildItem : public Component {
public:
    std::string type;
    Ref<Image> headImage;
    Sprite defaultHead;
    Ref<Node> goSelectedImage;
    Ref<Node> goBuild;  // Invites building, and has the sound of it.
    Ref<qv::Animator> buildAnimator;

    // `number` is how many pieces stand on the floor. Without a row the slot is never offered.
    void Init(CatHouseBuildingUIPanel& catHouseBuildingUIPanel, int floor, const cat_house_building* buildingData,
              int number);
    void UpdateData(int number);
    void UpdateHead();
    void ShowOrHideSelectedImage(bool isShow);
    // The chosen option, from 1; 0 while the slot is empty.
    int GetSelectedFurnitureTypeNumber() const;
    // Empty if the row names no picture for the option.
    std::string PictureName(std::size_t option) const;

    // The first piece is put together; a later one only pops.
    void BuildAnimator(int floor);
    void Animator();

    void OnStart() override;

private:
    void Show();
    void Hide();
    void BulidButtonClick();
    void PressDownAnimator();
    void FinishBuilding(int floor);

    Ref<Button> bulidButton;
    int floor = 0;
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    std::optional<cat_house_building> buildingData;
    Tween pressDownTweener, pressDownTweenerTwo;
};

}  // namespace qv
