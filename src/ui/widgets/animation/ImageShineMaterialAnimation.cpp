/*
 * Gives the node a private copy of its material at the start, then writes the shine's settings
 * into that copy each late frame. A Graphic is preferred to a Drawable.
 */
#include "ui/widgets/animation/ImageShineMaterialAnimation.h"

#include "platform/core/Log.h"
#include "platform/graphics/Drawable.h"
#include "platform/widgets/Graphic.h"

namespace qv {

void ImageShineMaterialAnimation::OnStart() {
    if (Graphic* graphic = node().Get<Graphic>()) {
        TakeCopy(graphic->material, "ImageShineMaterialAnimation graphic.materialForRendering == null.");
    } else if (Drawable* renderer = node().Get<Drawable>()) {
        TakeCopy(renderer->material, "ImageShineMaterialAnimation renderer.sharedMaterial == null.");
    }
    if (!m_Material) Log::Warning("Missing materials for ImageShineMaterialAnimation.");
}

void ImageShineMaterialAnimation::TakeCopy(MaterialPtr& material, const char* warningIfNone) {
    if (!material) return Log::Warning("{}", warningIfNone);
    // `material` refers to the component's own field, so the component now draws with the copy,
    // and others that share the original keep their look.
    material = m_Material = material->Copy();
}

void ImageShineMaterialAnimation::OnLateFrame() {
    if (!m_Material) return;
    m_Material->SetFloat("_Percent", Percent).SetFloat("_Angle", Angle).SetFloat("_Width", Width);
    m_Material->SetColor("_ShineColor", ShineColor);
}

}  // namespace qv
