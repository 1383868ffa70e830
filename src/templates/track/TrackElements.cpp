/*
 * Assembles the templates from which a level's elements are made. AddTrackElements hangs an
 * Elements component on the scene, stores one TrackLook beside it and fills the template slots
 * with functions that build an element on a given root node. Such a function adds the box collider
 * and the run component through AddElement, then any markers, inner pads and triggers, and has a
 * Dress function add the visuals. The functions hold the look by reference, so it has to outlive
 * them.
 */
#include "templates/track/TrackElements.h"

#include "platform/contacts/Collider.h"
#include "run/elements/Finish.h"
#include "run/elements/FollowMid.h"
#include "run/elements/HoldPointItem.h"
#include "run/elements/Jump.h"
#include "run/elements/Partner.h"
#include "run/elements/Pickable.h"
#include "run/elements/Portal.h"
#include "run/level/Elements.h"
#include "run/level/TrackMetrics.h"
#include "templates/track/TrackLook.h"

namespace qv {
namespace {

using namespace TrackMetrics;

// Keeps the look for as long as the templates that refer to it.
class SharedLook : public Component {
public:
    explicit SharedLook(const Place& place) : look(place) {}

    const TrackLook look;
};

void AddBox(Node& node, const Shape& shape) { node.Add<BoxCollider>(shape.size).SetCenter(shape.center); }

// T needs a perfectRange member. BuildTheme in TrackLook.cpp draws the white zone of pads such as
// kPad and kFloor from the same shapes, so the judged range and the picture change together.
template <class T>
T& AddElement(Node& node, const Shape& shape) {
    AddBox(node, shape);
    T& element = node.Add<T>();
    element.perfectRange = shape.perfectRange;
    return element;
}

Template PadTemplate(PadKind kind, Shape shape, const TrackLook& look) {
    // Kind and shape are copied into the function, since the parameters are gone by the time it
    // runs. The look is shared and captured by reference.
    return [=, &look](Node& root) { DressPad(AddElement<Jump>(root, shape), kind, look); };
}

// A bar for each theme. Its markers slide along the y axis of a parent that turns -y into the track's +z.
void AddBars(Tile& hold) {
    for (const char* name : {"Hold1", "Hold2"}) {
        Node& model = hold.node().AddChild(name);
        Node& markers = model.AddChild("Hold").AddChild("Dummy002").SetLocalEuler({-90, 0, 0});
        markers.AddChild("Start");
        Node& end = markers.AddChild("End");
        // The first bar's End serves for the whole hold. The two lists below get one entry per
        // bar, so equal indices belong to the same bar.
        if (!hold.endTran) hold.endTran = end;
        hold.follow.push_back(markers.AddChild("Follow"));
        hold.goModel.push_back(model);
    }
}

void BuildHold(Node& root, const TrackLook& look) {
    auto& hold = AddElement<Tile>(root, kHold);
    AddBars(hold);
    hold.holdEndJump = AddElement<Jump>(root.AddChild("EndJump"), kHoldEnd);
    // Stored as a template and not run here, so it captures the shared look and nothing local to
    // this function.
    hold.goHoldPoint = [&look](Node& point) {
        point.name = "HoldPoint";
        Dress(AddElement<HoldPointItem>(point, kHoldPoint), look);
    };
    DressHold(hold, look);
}

void BuildFollow(Node& root, const TrackLook& look) {
    auto& tile = AddElement<Follow>(root, kFollow);
    tile.Sp = true;
    DressPad(tile, PadKind::Follow, look);
}

void BuildPartner(Node& root, const TrackLook& look) {
    auto& partner = AddElement<Partner>(root, kPartner);
    // A board's template stands on end: this lays it down, as the tail does.
    partner.goModelParent = root.AddChild("Board").SetLocalPosition({0, kStandHeight, 0}).SetLocalEuler({-90, 180, 0});
    Dress(partner, look);
}

void BuildPortal(Node& root, const TrackLook& look) {
    auto& portal = AddElement<Portal>(root, kPortal);
    // The portal moves the outer two once it knows its neighbours.
    for (const float depth : {2 * kPortalEntry1, kPortalEntry1, kPortalEntry2, 2 * kPortalEntry2}) {
        Node& point = root.AddChild("Trigger").SetLocalPosition({0, 0, depth});
        AddBox(point, kPortalTrigger);
        auto& trigger = point.Add<PortalTriggerEnter>();
        trigger.portal = portal;
        portal.allPortalTrigger.push_back(trigger);
        // Taken after the push, so the four triggers are numbered 1 to 4 in the order of the
        // depths above. Numbers 2 and 3 sit at the entries themselves.
        trigger.index = static_cast<int>(portal.allPortalTrigger.size());
    }
    // The mask lifts early, so that the player sees the first landing back in 3D.
    portal.percentageTwo_2D = 0.1f;
    portal.jumpPortal = AddElement<Jump>(root.AddChild("PortalJump"), kPortalPad);
    Dress(portal, look);
}

void BuildFinish(Node& root, const TrackLook& look) {
    auto& finish = AddElement<Finish>(root, kFinish);
    finish.jumpFinish = AddElement<Jump>(root.AddChild("FinishJump"), kFinishPad);
    // The leap off the finish has a length and height of its own, set on this inner pad alone.
    finish.jumpFinish->JumpDistance = kFinishJumpDistance;
    finish.jumpFinish->jumpHeightMax = kFinishJumpHeight;
    Dress(finish, look);
}

}  // namespace

void AddTrackElements(Node& scene, const Place& place) {
    auto& elements = scene.AddChild("Elements").Add<Elements>();
    // The look sits on the same node as Elements, so both go when that node goes. The reference
    // points into the component, which must stay in place while the templates can still run.
    const TrackLook& look = elements.node().Add<SharedLook>(place).look;
    elements.Jump = {PadTemplate(PadKind::Plain, kPad, look)};
    elements.JumpAccent = {PadTemplate(PadKind::Accent, kPad, look)};
    elements.JumpMax = {PadTemplate(PadKind::Long, kJumpMax, look)};
    elements.FollowEnd = {PadTemplate(PadKind::FollowEnd, kFollowEnd, look)};
    elements.Floor = {[&look](Node& root) { DressPad(AddElement<Tile>(root, kFloor), PadKind::Floor, look); }};
    elements.Pickable = {[&look](Node& root) { Dress(AddElement<Pickable>(root, kPickable), look); }};
    elements.FollowMid = {[&look](Node& root) { Dress(AddElement<FollowMid>(root, kFollowMid), look); }};
    elements.Follow = {[&look](Node& root) { BuildFollow(root, look); }};
    elements.Hold = {[&look](Node& root) { BuildHold(root, look); }};
    elements.Partner = {[&look](Node& root) { BuildPartner(root, look); }};
    elements.Portal = {[&look](Node& root) { BuildPortal(root, look); }};
    elements.Finish = {[&look](Node& root) { BuildFinish(root, look); }};
}

}  // namespace qv
