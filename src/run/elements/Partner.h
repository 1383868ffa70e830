#pragma once

#include "platform/scene/Template.h"
#include "run/elements/Collectable.h"

namespace qv {

class TailModel;

// A copy of the player's board that waits on the track, and joins the cat's tail when it is collected.
class Partner : public Collectable {
public:
    Ref<Node> goModelParent;  // Where the board stands.
    Ref<Node> goEditor;       // An optional marker for authoring.

    void Init(const Template& go);
    void ShowHide(bool isShow);

    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

private:
    Ref<Node> goPartnerModel;
    Ref<TailModel> tailModel;
};

}  // namespace qv
