#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Template.h"

namespace qv {

// The level scene's element templates, a list for each kind. Each template's root has a BaseElement.
class Elements : public Component {
public:
    static inline Ref<Elements> Instance;

    // The ElementId that an object of this name is made from.
    static int Name2Idx(std::string_view name);

    std::vector<Template> Jump, JumpAccent, JumpMax, Partner, Pickable, Hold, Portal, Finish, Floor, Follow, FollowMid,
        FollowEnd;

    void OnCreate() override { Instance = this; }

    // The first template for an ElementId. Like the others, it is empty if there is none.
    Template GetTemplateObject(int index) const;

    Template GetJump(int index) const { return At(Jump, index); }
    Template GetJumpAccent(int index) const { return At(JumpAccent, index); }
    Template GetJumpMax(int index) const { return At(JumpMax, index); }
    Template GetPartner(int index) const { return At(Partner, index); }
    Template GetPickable(int index) const { return At(Pickable, index); }
    Template GetHold(int index) const { return At(Hold, index); }
    Template GetPortal(int index) const { return At(Portal, index); }
    Template GetFinish(int index) const { return At(Finish, index); }
    Template GetFloor(int index) const { return At(Floor, index); }
    Template GetFollow(int index) const { return At(Follow, index); }
    Template GetFollowMid(int index) const { return At(FollowMid, index); }
    Template GetFollowEnd(int index) const { return At(FollowEnd, index); }

private:
    static Template At(const std::vector<Template>& list, int index);
};

}  // namespace qv
