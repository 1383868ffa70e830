#pragma once

#include <deque>
#include <vector>

#include "platform/motion/Easing.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class ComboItem;

// The judgements' pictures for one level scene; `prefact` is the perfect landing's.
struct ComboData {
    Sprite prefact, great, miss;
};

// Pops a judgement up on the canvas over a point of the world.
class ComboUIPanel : public Component {
public:
    std::vector<ComboData> allComboData;
    Template goComboItem;

    // The first stage grows and rises; the second rises on, shrinks to `scale` and fades.
    float times = 1;
    float height = 100;
    Curve animationCurve;
    float timesTwo = 0.5f;
    float heightTwo = 50;
    float scale = 0.85f;

    void Init();
    // `number` is -1 for a miss, 1 for perfect and 2 for great.
    void Show(Vec3 vec, int number);

    ComboItem& GetPool();
    void RecoveryPool(ComboItem& go);

private:
    Sprite SpriteFor(int number) const;

    std::deque<Ref<ComboItem>> goAllPool;
    ComboData comboData;
};

}  // namespace qv
