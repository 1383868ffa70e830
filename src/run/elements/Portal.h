#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

class Jump;
class PortalTriggerEnter;

// Leads into the view that is its `CameraType`. Four trigger points time the change: the mask fades in from entry 0 to
// entry 1, the rig changes speed at the portal itself, and the mask fades out beyond entry 2.
class Portal : public BaseElement {
public:
    std::vector<Ref<PortalTriggerEnter>> allPortalTrigger;
    Ref<Jump> jumpPortal;  // Launches the cat out of a portal into 3D.
    // How far entry 0 lies from `last` to entry 1, and entry 3 from entry 2 to `next`, by the view that is left.
    float percentageOne_2D = 0.5f;
    float percentageTwo_2D = 0.5f;
    float percentageOne_3D = 0.5f;
    float percentageTwo_3D = 0.5f;

    // The elements on either side, linked by the map.
    Ref<BaseElement> last;
    Ref<BaseElement> next;

    void Initialize() override;
    // Places the trigger points, once it is linked.
    void Init();
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;
    // Lets the cat go through it again.
    void Rearm();

    // The beginning of the change into 2D, and of that into 3D; then ("One") the fade-out of each.
    void SetCamera();
    void CameraChange_2D_3D();
    void CameraChange_3D_2D_One();
    void CameraChange_2D_3D_One();

    // Seconds until the cut: for the mask on the way into 2D, for the mask on the way out, and for the rings.
    float TimeTwo() const { return SecondsToEntry(1); }
    float TimeTwo2D() const { return TimeTwo(); }
    float GetPortalScaleTime() const { return TimeTwo(); }
    // Seconds until `last`, by when the track's lines have faded.
    float GetAlphaTime() const;

private:
    enum class Stage { Ahead, Covering, Passed };

    // Moves on to the next stage, if the portal leads into this view and is at that stage.
    bool Advance(int view, Stage from);
    float EntryDepth(int entry) const;
    float SecondsToEntry(int entry) const;
    float SecondsTo(const BaseElement* neighbour) const;

    Stage stage_ = Stage::Ahead;
};

// One of a portal's trigger points. Entries 0 to 3 have `index` 1 to 4.
class PortalTriggerEnter : public Component {
public:
    Ref<Portal> portal;
    int index = 0;

    void OnContactEnter(Collider& other) override;
};

}  // namespace qv
