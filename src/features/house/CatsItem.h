#pragma once

#include <string>

#include "features/house/HouseRules.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Button;
class CatHouseBuildingUIPanel;
class Image;

// A seat for one cat. It is free, or opened with gold or videos.
class CatsItem : public Component {
public:
    int catID = 0;  // From 1 on each floor.
    Ref<Button> catButton;
    Ref<Image> headImage;
    Sprite defaultHead;
    Ref<Node> goLock;
    Ref<Node> goIncrease;  // The mark of an open seat that is empty.
    Ref<Node> goGuide;

    void Init(int floor, int unlockNumber, CatHouseBuildingUIPanel& catHouseBuildingUIPanel);
    // Stores the cat, or nobody, as its resident.
    void Seat(const std::string& name);
    void UpdateData();
    // The seat has just been opened.
    void UpdateUnlockData();
    void Guide();

    int GetFloor() const { return floor; }
    // The resident as shown, and as stored.
    const std::string& RoleName() const { return roleNames; }
    std::string GetCatsSelectedTypeNumber() const;

    void OnStart() override;

private:
    void UpdateHead();
    void CatButtonClick();
    void PressDownAnimator() { House::Press(node(), pressDownTweener, pressDownTweenerTwo); }
    void SelectAnimator() { House::Pop(node(), selectTweener, selectTweenerTwo); }

    bool isLock = false;
    int floor = 0;
    int goldNumber = 0;  // The price, as in the table.
    std::string roleNames = House::kNobody;
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    Tween selectTweener, selectTweenerTwo, pressDownTweener, pressDownTweenerTwo;
};

}  // namespace qv
