#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace qv {

class SkillEffectItemRoot;

// Sends a sprite flying from each collected pick-up to the coin counter, and keeps the idle sprites for reuse.
class SkillEffectAnimator : public Component {
public:
    // The values of `pickable`: which of a palette's two sets of colours a flight takes.
    static constexpr int kColors3D = 1;
    static constexpr int kColors2D = 2;

    static inline Ref<SkillEffectAnimator> Instance;

    Template goItem;  // One sprite, with a `SkillEffectItemRoot` at its root.

    // From a place in the world. The coin is counted on arrival if the index is 0.
    void Create(Vec3 pos, int themeType, int index, int goldTYpe, int pickable);
    void InitPool();
    void RecoveryPool(SkillEffectItemRoot& go);

    void OnCreate() override { Instance = this; }

private:
    SkillEffectItemRoot& Create();

    std::vector<Ref<SkillEffectItemRoot>> goPool;
};

}  // namespace qv
