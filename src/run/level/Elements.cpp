/*
 * Finds the template for an element in two steps: Name2Idx turns an object's name into an
 * ElementId by its beginning, and GetTemplateObject turns that id into the first template of the
 * matching list. A name that matches nothing gives Unknown, which no case handles, so the second
 * step then returns an empty template.
 */
#include "run/level/Elements.h"

#include <utility>

#include "run/level/ElementData.h"

namespace qv {

int Elements::Name2Idx(std::string_view name) {
    // A prefix comes before the shorter ones that it begins with.
    constexpr std::pair<std::string_view, int> kPrefixes[] = {
        {"JumpAccent", ElementId::JumpAccent},
        {"JumpMax", ElementId::JumpMax},
        {"Jump", ElementId::Jump},
        {"Start", ElementId::Jump},
        {"Partner", ElementId::Partner},
        {"Hold", ElementId::Hold},
        {"PickableContinuous", ElementId::PickableContinuous},
        {"Pickable", ElementId::Pickable},
        {"Portal", ElementId::Portal},
        {"Finish", ElementId::Finish},
        {"Floor", ElementId::Floor},
        {"FollowMid", ElementId::FollowMid},
        {"FollowEnd", ElementId::FollowEnd},
        {"Follow", ElementId::Follow},
    };
    // The first match wins and case counts: "JumpMax2" stops at JumpMax, while "Jump2" goes on to
    // Jump.
    for (const auto& [prefix, id] : kPrefixes) {
        if (name.starts_with(prefix)) return id;
    }
    return ElementId::Unknown;
}

Template Elements::GetTemplateObject(int index) const {
    switch (index) {
        case ElementId::JumpAccent: return GetJumpAccent(0);
        case ElementId::Jump: return GetJump(0);
        case ElementId::Partner: return GetPartner(0);
        case ElementId::Hold: return GetHold(0);
        // Both pick-up ids share one list.
        case ElementId::PickableContinuous:
        case ElementId::Pickable: return GetPickable(0);
        case ElementId::Portal: return GetPortal(0);
        case ElementId::Finish: return GetFinish(0);
        case ElementId::Floor: return GetFloor(0);
        case ElementId::JumpMax: return GetJumpMax(0);
        case ElementId::Follow: return GetFollow(0);
        case ElementId::FollowMid: return GetFollowMid(0);
        case ElementId::FollowEnd: return GetFollowEnd(0);
        default: return {};
    }
}

// The bounds are checked here for every getter, so even index 0 of an empty list gives an empty
// template.
Template Elements::At(const std::vector<Template>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Template();
}

}  // namespace qv
