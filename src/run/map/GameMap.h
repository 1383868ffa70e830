#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Template.h"

namespace qv {

class BaseElement;
class Finish;
class Jump;
class Partner;
class Portal;
struct MapData;

// The track: a child for each element of the level. It moves the elements near the cat and, in endless mode, takes
// those behind it to lay the next pass.
class GameMap : public Component {
public:
    // In the order of the depths at which the elements were first laid.
    using ElementList = std::vector<Ref<BaseElement>>;

    float forwardSpeed = 0;
    float forwardSpeedTwo = 0;
    float delayTime = 0;
    float MaxLength = 0;  // The depth of the finish.
    int packableCount = 0;

    ElementList all;             // Also those that are part of another.
    ElementList bases;           // The map's own children.
    ElementList allBaseElement;  // The pads, holds and pick-ups, which change with the theme. Floors keep theirs.
    ElementList allBaseElement3D;
    ElementList allBaseElement2D;
    ElementList allFollows;
    ElementList allAuto;                   // What auto-play has yet to steer for.
    std::vector<Ref<Portal>> all3DPortal;  // The portals out of the 3D view.
    Ref<Jump> startElement;
    Ref<Finish> goFinish;
    Ref<Node> goFlowerFinish;  // The child named "Finish", at which a pass ends.

    // Makes the elements, and then sorts them into the lists.
    void PreInitialize(const MapData& data);
    void Initialize();
    void Release() { node().Destroy(); }

    // From the start pad to the finish.
    float GetDistence() const;
    // From one endless copy of the track to the next.
    float PassLength() const;
    Vec3 GetFlowerFinishVec() const;
    // Visits the elements of a list that are now laid between the depths, however long the list is.
    void ForEachBetween(const ElementList& list, float from, float to,
                        const std::function<void(BaseElement&)>& visit) const;
    BaseElement* FollowAfter(const BaseElement& element) const;

    // With the cat's depth.
    void UpdateMap(float ball);
    void ResetIfiniteMode(bool ifinite);
    // Puts back what moves, straightens the stretch after the element, and opens the portals beyond it again.
    void OnRevive(const BaseElement& baseElement);
    void ThemeChange(float railwayZ, bool isInit);
    // Clears the last stretch before the finish.
    void GameFinish();
    void SetAllAllPartner(const Template& go);

private:
    void Group(BaseElement& element);
    void SetPortal();
    void Recycle(float ball);

    ElementList needUpdate;
    ElementList allPortal;  // The portals, and what can stand on either side of one.
    std::vector<Ref<Partner>> allPartner;
    float longestCarry_ = 0;

    bool ifiniteMode = false;
    int ifiniteCount = 0;        // Copies laid so far.
    std::size_t ResetIndex = 0;  // The next entry of `bases` to move on.
};

}  // namespace qv
