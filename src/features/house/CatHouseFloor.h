#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"

namespace qv {

class BuildItem;
class CatHouseBuildingUIPanel;
class CatsItem;
class Image;
class Label;
struct cat_house_building;

// One floor of the cat house, with its furniture slots and seats. It lies under a cover until the player has the stars
// for it. Its node has the sound of its opening.
class CatHouseFloor : public Component {
public:
    int floor = 0;
    Ref<Node> goLock;
    Ref<Image> fallImage;  // The bar of stars on the cover.
    Ref<Label> lockText;
    Ref<Node> goGuide;
    std::vector<Ref<BuildItem>> buildItems;
    std::vector<Ref<CatsItem>> catsItem;
    float animatorTime = 1;
    Event<> onOpened;

    // `catHouseFloor` is the floor above, and `buildStarNumber` the stars at the last visit.
    void Init(CatHouseBuildingUIPanel& catHouseBuildingUIPanel, const std::vector<cat_house_building>& allFloorData,
              CatHouseFloor* catHouseFloor, int buildStarNumber);
    bool IsOpen() const;
    // Counts the new stars towards this floor, opens it if they suffice, and passes on to the floor above.
    void UpdateLockData();
    // Offers the slots that the pieces now placed allow.
    void UpdateData();
    void ShowOrHildLock(bool isShow);

    void Guide();
    void CatGuide();

private:
    float ShareOfStars(int stars) const;
    void UnlockAnimator(float old, float value, bool isOver, bool isAnimator);
    void Open();
    void PassOn();

    int floorUnlockNumber = 0;
    int buildStarNumber = 0;
    Ref<CatHouseFloor> catHouseFloor;
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    Tween counting_;
};

}  // namespace qv
