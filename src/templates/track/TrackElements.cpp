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
#include "templates/track/ElementLooks.h"

namespace qv {
namespace {

using namespace TrackMetrics;

void AddBox(Node& node, const Shape& shape) { node.Add<BoxCollider>(shape.size).SetCenter(shape.center); }

template <class T>
T& AddElement(Node& node, const Shape& shape) {
    AddBox(node, shape);
    T& element = node.Add<T>();
    element.perfectRange = shape.perfectRange;
    return element;
}

Template PadTemplate(PadKind kind, Shape shape, int sceneIndex) {
    return [=](Node& root) { DressPad(AddElement<Jump>(root, shape), kind, sceneIndex); };
}

// A bar for each theme. Its markers slide along the y axis of a parent that turns -y into the track's +z.
void AddBars(Tile& hold) {
    for (const char* name : {"Hold1", "Hold2"}) {
        Node& model = hold.node().AddChild(name);
        Node& markers = model.AddChild("Hold").AddChild("Dummy002").SetLocalEuler({-90, 0, 0});
        markers.AddChild("Start");
        Node& end = markers.AddChild("End");
        if (!hold.endTran) hold.endTran = end;
        hold.follow.push_back(markers.AddChild("Follow"));
        hold.goModel.push_back(model);
    }
}

void BuildHold(Node& root, int sceneIndex) {
    auto& hold = AddElement<Tile>(root, kHold);
    AddBars(hold);
    hold.holdEndJump = AddElement<Jump>(root.AddChild("EndJump"), kHoldEnd);
    hold.goHoldPoint = [sceneIndex](Node& point) {
        point.name = "HoldPoint";
        Dress(AddElement<HoldPointItem>(point, kHoldPoint), sceneIndex);
    };
    DressHold(hold, sceneIndex);
}

void BuildFollow(Node& root, int sceneIndex) {
    auto& tile = AddElement<Follow>(root, kFollow);
    tile.Sp = true;
    Dress(tile, sceneIndex);
}

void BuildPartner(Node& root, int sceneIndex) {
    auto& partner = AddElement<Partner>(root, kPartner);
    // A board's template stands on end: this lays it down, as the tail does.
    partner.goModelParent = root.AddChild("Board").SetLocalPosition({0, kStandHeight, 0}).SetLocalEuler({-90, 180, 0});
    Dress(partner, sceneIndex);
}

void BuildPortal(Node& root, int sceneIndex) {
    auto& portal = AddElement<Portal>(root, kPortal);
    // The portal moves the outer two once it knows its neighbours.
    for (const float depth : {2 * kPortalEntry1, kPortalEntry1, kPortalEntry2, 2 * kPortalEntry2}) {
        Node& point = root.AddChild("Trigger").SetLocalPosition({0, 0, depth});
        AddBox(point, kPortalTrigger);
        auto& trigger = point.Add<PortalTriggerEnter>();
        trigger.portal = portal;
        portal.allPortalTrigger.push_back(trigger);
        trigger.index = static_cast<int>(portal.allPortalTrigger.size());
    }
    // The mask lifts early, so that the player sees the first landing back in 3D.
    portal.percentageTwo_2D = 0.1f;
    portal.jumpPortal = AddElement<Jump>(root.AddChild("PortalJump"), kPortalPad);
    Dress(portal, sceneIndex);
}

void BuildFinish(Node& root, int sceneIndex) {
    auto& finish = AddElement<Finish>(root, kFinish);
    finish.jumpFinish = AddElement<Jump>(root.AddChild("FinishJump"), kFinishPad);
    finish.jumpFinish->JumpDistance = kFinishJumpDistance;
    finish.jumpFinish->jumpHeightMax = kFinishJumpHeight;
    Dress(finish, sceneIndex);
}

}  // namespace

void AddTrackElements(Node& scene, int sceneIndex) {
    auto& elements = scene.AddChild("Elements").Add<Elements>();
    elements.Jump = {PadTemplate(PadKind::Plain, kPad, sceneIndex)};
    elements.JumpAccent = {PadTemplate(PadKind::Accent, kPad, sceneIndex)};
    elements.JumpMax = {PadTemplate(PadKind::Long, kJumpMax, sceneIndex)};
    elements.FollowEnd = {PadTemplate(PadKind::FollowEnd, kFollowEnd, sceneIndex)};
    elements.Floor = {[=](Node& root) { DressFloor(AddElement<Tile>(root, kFloor), sceneIndex); }};
    elements.Pickable = {[=](Node& root) { Dress(AddElement<Pickable>(root, kPickable), sceneIndex); }};
    elements.FollowMid = {[=](Node& root) { Dress(AddElement<FollowMid>(root, kFollowMid), sceneIndex); }};
    elements.Follow = {[=](Node& root) { BuildFollow(root, sceneIndex); }};
    elements.Hold = {[=](Node& root) { BuildHold(root, sceneIndex); }};
    elements.Partner = {[=](Node& root) { BuildPartner(root, sceneIndex); }};
    elements.Portal = {[=](Node& root) { BuildPortal(root, sceneIndex); }};
    elements.Finish = {[=](Node& root) { BuildFinish(root, sceneIndex); }};
}

}  // namespace qv
