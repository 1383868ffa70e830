/*
 * Renders a planar reflection. The start sets up a disabled camera and a half-size texture, but
 * only if there is a main camera and a surface. Before a draw, the drawing camera's view is
 * mirrored in the panel's plane, rendered into the texture and given to the surface's material.
 */
#include "run/editor/Reflect.h"

#include "platform/graphics/Drawable.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/scene/Node.h"

namespace qv {
namespace {

// Moves a point back by twice its signed distance from the plane, whose normal must have unit
// length: in the plane y = 2, y = 5 goes to 5 - 2 * 3 = -1.
Mat4 ReflectionIn(const Vec4& plane) {
    const Vec4 normal(Vec3(plane), 0);
    Mat4 reflection(1);
    for (int column = 0; column < 4; ++column) reflection[column] -= 2 * plane[column] * normal;
    return reflection;
}

Vec4 PlaneInView(const Mat4& view, Vec3 point, Vec3 normal) {
    const Vec3 viewNormal = glm::normalize(Vec3(view * Vec4(normal, 0)));
    return {viewNormal, -glm::dot(Vec3(view * Vec4(point, 1)), viewNormal)};
}

}  // namespace

void Reflect::OnStart() {
    const Camera* main = Camera::Main();
    const Drawable* surface = node().Get<Drawable>();
    if (!main || !surface) return;
    if (!m_refCamera) {
        m_refCamera = Node::Create("reflCamera").Add<Camera>();
        m_refCamera->SetEnabled(false);
        m_refCamera->CopyFrom(*main);
        m_refCamera->clearColor = Color::Black(0);
        m_refCamera->layerMask = ~(1u << kWaterLayer);
    }
    m_refMat = surface->material;
    // At least one pixel a side, since half of a one-pixel view would truncate to 0.
    const Vec2 size = glm::max(main->PixelSize() / 2.f, 1.f);
    m_reflTex = RenderTexture::Make(static_cast<int>(size.x), static_cast<int>(size.y));
    m_reflTex->SetRepeat(true);
    m_refCamera->target = m_reflTex;
}

void Reflect::OnBeforeDraw(Camera& camera) {
    // The mirror camera's own pass is skipped, or its render would start another.
    if (!m_refCamera || !m_panel || !m_refMat || &camera == m_refCamera) return;
    const Vec3 normal = m_panel->Up();
    const Vec3 point = m_panel->Position() + normal * m_clipPlaneOffset;
    const Mat4 reflection = ReflectionIn({normal, -glm::dot(normal, point)});
    const Mat4 view = camera.View() * reflection;

    Camera& mirror = *m_refCamera;
    mirror.customView = view;
    // The near plane lies on the mirror, so that nothing behind it shows.
    mirror.customProjection = camera.ObliqueProjection(PlaneInView(view, point, normal));
    mirror.customCulling = camera.Projection() * camera.View();
    mirror.node().SetPosition(reflection * Vec4(camera.node().Position(), 1));
    mirror.node().SetRotation(FromEuler(ToEuler(camera.node().Rotation()) * Vec3(-1, 1, 1)));
    // A reflection reverses the winding of triangles, so front faces would be taken for back
    // faces.
    mirror.invertWinding = true;
    mirror.Render();
    mirror.invertWinding = false;
    m_refMat->SetTexture("_ReflectTex", m_reflTex);
}

void Reflect::OnDestroy() {
    if (m_refCamera) m_refCamera->node().Destroy();
}

}  // namespace qv
