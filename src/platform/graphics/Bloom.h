#pragma once

#include "platform/scene/Component.h"

namespace qv {

// While it is active, glowing surfaces spill light around them. What glows is set by materials and meshes, not by
// brightness, so that a white cat stays crisp.
class Bloom : public Component {
public:
    static Bloom* Current();

    float intensity = 1;

    void OnEnable() override;
};

}  // namespace qv
