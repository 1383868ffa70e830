#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/motion/Easing.h"
#include "platform/scene/Node.h"

namespace qv {

class CanvasParticles;
class Image;
class SkillEffectItem;

// The colours of a flying pick-up in one level scene: its sprite (head) and trail (tail), by view and theme.
struct SkillEffectColor {
    Color headColor_3D_ThemeOne, tailColor_3D_ThemeOne;
    Color headColor_3D_ThemeTwo, tailColor_3D_ThemeTwo;
    Color headColor_2D_ThemeOne, tailColor_2D_ThemeOne;
    Color headColor_2D_ThemeTwo, tailColor_2D_ThemeTwo;
};

struct SkillEffectFlight {
    Vec2 startPos;
    Vec2 endPos;
    int index = 0;
    int goldTYpe = 0;
    int pickable = 0;
};

// What the pool holds of one flying pick-up.
class SkillEffectItemRoot : public Component {
public:
    Ref<SkillEffectItem> item;
    std::vector<SkillEffectColor> pickable;  // A palette for each level scene.
    Ease easeType = Ease::InQuad;

    void Show(const SkillEffectFlight& flight);
    void RecoveryPool();
};

// The part that flies.
class SkillEffectItem : public Component {
public:
    static constexpr float kFlightSeconds = 0.6f;

    Ref<Image> goItem;
    Ref<CanvasParticles> goParticleSystem;

    void Move(SkillEffectItemRoot& root, const SkillEffectFlight& flight);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

private:
    void Paint(const SkillEffectColor& palette, int pickable);
};

}  // namespace qv
