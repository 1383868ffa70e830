/*
 * Turns a node's pose and a lens into the matrices for drawing, and passes cameras with a target
 * on to the device. Custom matrices, where set, take the place of the computed ones, also in
 * `ObliqueProjection` and `WorldToCanvas`.
 */
#include "platform/graphics/camera/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Screen.h"
#include "platform/graphics/Enabled.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/render/Device.h"
#include "platform/scene/Node.h"

namespace qv {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Active()) {
        if (!camera->target) main = camera;
    }
    return main;
}

std::vector<Camera*> Camera::Active() { return Enabled<Camera>::All(); }

void Camera::OnEnable() { Enabled<Camera>::Enter(*this); }

Mat4 Camera::View() const {
    if (customView) return *customView;
    const Node& eye = node();
    // The columns are the eye's axes in the world, and the inverse leads from the world to the
    // eye. Forward is negated because view space looks along -z.
    return glm::inverse(
        Mat4(Vec4(eye.Right(), 0), Vec4(eye.Up(), 0), Vec4(-eye.Forward(), 0), Vec4(eye.Position(), 1)));
}

Mat4 Camera::Projection() const {
    if (customProjection) return *customProjection;
    const Vec2 shape = target ? PixelSize() : Screen::CanvasSize();
    // A target of 200 x 100 gives (2, 1). For the window the divisor is fixed, so a taller canvas
    // sees more instead of shrinking the view.
    const Vec2 extent = shape / (target ? shape.y : Screen::kLeastCanvasHeight);
    if (orthographic) {
        const Vec2 half = extent * orthographicSize;
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    const Vec2 half = extent * nearPlane * std::tan(glm::radians(fieldOfView) / 2);
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Mat4 Camera::ObliqueProjection(const Vec4& clipPlane) const {
    Mat4 projection = Projection();
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(clipPlane)), 1, 1);
    // Scaled so that the far corner, whose w is 1, gets 2 - 1 = 1 as its depth, the far limit. On
    // the clip plane the product is 0, which leaves -w, the near limit.
    const Vec4 scaled = clipPlane * (2 / glm::dot(clipPlane, farCorner));
    for (int column = 0; column < 4; ++column) projection[column][2] = scaled[column] - projection[column][3];
    return projection;
}

Vec2 Camera::PixelSize() const {
    if (target) return Vec2(target->width(), target->height());
    return Vec2(Screen::GameView().width, Screen::GameView().height);
}

Vec2 Camera::WorldToCanvas(const Vec3& point) const {
    const Vec4 clip = Projection() * View() * Vec4(point, 1);
    // Measured from the canvas's middle. The absolute value keeps points behind the eye from
    // changing sides, and the floor avoids dividing by 0.
    return Vec2(clip) / std::max(std::abs(clip.w), 1e-4f) * Screen::CanvasSize() / 2.0f;
}

void Camera::CopyFrom(const Camera& other) {
    static_cast<Lens&>(*this) = other;
    layerMask = other.layerMask;
    clearColor = other.clearColor;
    // Stores the resolved lighting, so that a copy with a target does not fall back to the
    // default.
    environment = other.Surroundings();
}

Environment* Camera::Surroundings() const {
    if (environment) return environment;
    return target ? nullptr : Environment::Current();
}

// The flag is set by the last test, so that a missing target or device cannot leave it on.
void Camera::Render() {
    // A mirror that sees itself must not draw for ever.
    if (!target || !Device::Get() || std::exchange(rendering_, true)) return;
    Device::Get()->DrawToTarget(*this);
    rendering_ = false;
}

}  // namespace qv
