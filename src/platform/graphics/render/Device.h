#pragma once

#include "platform/core/Screen.h"
#include "platform/graphics/render/Compositor.h"
#include "platform/graphics/render/SceneBuffer.h"

namespace qv {

class Camera;

// The renderer's buffers and passes. It exists while there is a drawing context.
class Device {
public:
    static Device* Get();
    static void Open();
    static void Close();

    Device();

    void DrawToTarget(Camera& camera);
    void DrawToWindow(Camera& camera, unsigned window, const Screen::View& area);
    void WarmUp(unsigned window, const Screen::View& area);

private:
    void Paint(Camera& camera, SceneBuffer& buffer, RenderTexture& target) const;
    RenderTexture& Scene(const Screen::View& area);

    bool software_;
    SceneBuffer windowBuffer_, targetBuffer_{true};
    RenderTexturePtr scene_;
    Compositor compositor_;
};

}  // namespace qv
