#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace qv {

class Material;

// Writes the settings of a shine into its own copy of its node's material, every frame. Something else animates them.
class ImageShineMaterialAnimation : public Component {
public:
    // How far the band has crossed, from 0 to 1; its slant in degrees; its width in hundredths of the picture.
    float Percent = 1;
    float Angle = 30;
    float Width = 30;
    Color ShineColor;

    void OnStart() override;
    void OnLateFrame() override;

private:
    void TakeCopy(std::shared_ptr<Material>& material, const char* warningIfNone);

    std::shared_ptr<Material> m_Material;
};

}  // namespace qv
