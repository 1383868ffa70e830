#pragma once

#include "platform/graphics/Environment.h"
#include "platform/graphics/render/DrawList.h"

namespace qv {

// Draws meshes into the framebuffer that is bound, as one camera sees them.
//
// In the window's picture the alpha channel holds how much each pixel blooms. In a camera's target it holds coverage,
// and the picture is drawn upside down, which is the right way up for a texture.
class Painter {
public:
    Painter(const Camera& camera, const DrawList& list);
    // Leaves the plain state that the passes after it expect.
    ~Painter();

    void Clear() const;
    void Draw(const DrawItem& item);

    // Drivers finish compiling a shader only when they first draw with it, so this draws once with every material.
    void Rehearse();

private:
    bool UseMaterial(const Material& material);
    void SetView(const gl::Program& program) const;
    void SetBlend(const DrawItem& item) const;

    const Camera& camera_;
    const bool toTexture_;
    const Lighting lighting_;
    Mat4 viewProjection_, inverseViewProjection_;
    Vec3 eye_;
    Vec4 fogPlane_;
    Vec2 viewExtent_;

    const Material* material_ = nullptr;
    gl::Program* program_ = nullptr;
    std::vector<const gl::Program*> prepared_;
};

}  // namespace qv
