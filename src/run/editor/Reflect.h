#pragma once

#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/Component.h"

namespace qv {

// A flat mirror. Just before its node is drawn, it draws the mirrored world into its material's "_ReflectTex",
// which the shader "mirror" shows.
class Reflect : public Component {
public:
    // The layer "Water", which mirrors do not show. A mirror belongs on it.
    static constexpr int kWaterLayer = 4;

    Ref<Camera> m_refCamera;
    float m_clipPlaneOffset = 0;
    // The mirror's plane goes through this node, facing its up axis.
    Ref<Node> m_panel;
    MaterialPtr m_refMat;
    RenderTexturePtr m_reflTex;

    void OnStart() override;
    void OnBeforeDraw(Camera& camera) override;
    void OnDestroy() override;
};

}  // namespace qv
