#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

// An element that the cat collects in passing, always as a Perfect.
class Collectable : public BaseElement {
public:
    void ResetElement() override;
    void OnFrame() override;

protected:
    // Counts a coin now, and sends off the sprite whose arrival counts another.
    void PayOut(BaseBall& ball, int pickable);
    // The effects ride along with the rig for a while, and then go back to where the first one rested.
    void CarryEffects(const std::vector<Ref<Node>>& effects);

private:
    void DropEffects();

    bool isMove() const { return !carried_.empty(); }

    std::vector<Ref<Node>> carried_;
    Vec3 startVector{0};
};

}  // namespace qv
