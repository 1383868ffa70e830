#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/Component.h"

namespace qv {

class Environment;

// Sizes are those of a 9:16 window. A taller one keeps the width of the view and shows more above and below.
struct Lens {
    float fieldOfView = 60;  // Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  // Half the height.
    float nearPlane = 0.3f;
    float farPlane = 500;
};

// Looks along its node's +z. While active it draws every frame: into its target, or else into the window.
class Camera : public Component, public Lens {
public:
    // The window's camera: of the active ones without a target, the one enabled last.
    static Camera* Main();
    static std::vector<Camera*> Active();

    // Bit n shows the nodes of layer n.
    std::uint32_t layerMask = ~0u;
    RenderTexturePtr target;
    Color clearColor{0, 0, 0, 0};
    // If empty, the window's camera takes the current one, and a camera with a target the default lighting.
    Ref<Environment> environment;

    // These replace what the node and the lens give, as a mirror needs. View space looks along -z.
    std::optional<Mat4> customView, customProjection, customCulling;
    bool invertWinding = false;

    Mat4 View() const;
    Mat4 Projection() const;
    // The projection with its near plane moved onto a plane given in view space.
    Mat4 ObliqueProjection(const Vec4& clipPlane) const;
    // Of the target, or of the game's area in the window.
    Vec2 PixelSize() const;
    // Where a point of the world appears on the canvas.
    Vec2 WorldToCanvas(const Vec3& point) const;

    // What lights its view; null for the default lighting.
    Environment* Surroundings() const;

    // Takes the other's lens, layers, colour and lighting.
    void CopyFrom(const Camera& other);
    // Draws into the target now, even if disabled. Without a target or a drawing context it does nothing.
    void Render();

    void OnEnable() override;

private:
    bool rendering_ = false;
};

}  // namespace qv
