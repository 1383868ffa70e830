/*
 * Draws a list's items into the framebuffer that the caller has bound. The constructor works out
 * the matrices, light and fog for one camera, Clear wipes the buffer, and Draw then takes the
 * items in turn. Material state is set only when the material changes, and view values once per
 * program, so a painter serves one view of one frame. Rehearse runs through the state combinations
 * ahead of time, and the destructor switches off what later passes do not expect.
 */
#include "platform/graphics/render/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/Time.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/gl/Program.h"

namespace qv {

namespace {

// The shaders' clock starts again this often, before it loses precision.
constexpr double kClockPeriod = 3600;

Vec4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

Lighting LightingFor(const Camera& camera) {
    const Lighting* surroundings = camera.Surroundings();
    return surroundings ? *surroundings : Lighting();
}

gl::Program& ProgramFor(const Material& material) {
    return gl::Program::Get(material.vertexShader, material.shader, material.GetTexture("Texture") ? "TEXTURED" : "");
}

// The inverse transpose but for a positive factor. It needs no division, so a flattened node is safe.
glm::mat3 NormalMatrix(const glm::mat3& m, bool mirrored) {
    // Equals the inverse transpose times the determinant. A node flattened by a scale of (1, 0, 1)
    // still gives (0, 1, 0) for its y normal, where an inverse would not exist. A mirrored node
    // has a negative determinant, hence the change of sign.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return mirrored ? -cofactors : cofactors;
}

}  // namespace

Painter::Painter(const Camera& camera, const DrawList& list)
    : camera_(camera), toTexture_(camera.target), lighting_(LightingFor(camera)), eye_(list.eye) {
    Mat4 flip(1);
    // A target texture is drawn upside down. That also reverses the winding, which Draw makes up
    // for.
    flip[1][1] = toTexture_ ? -1 : 1;
    viewProjection_ = flip * camera.Projection() * camera.View();
    inverseViewProjection_ = glm::inverse(viewProjection_);
    // The dot product of this plane with a world point is 0 where the fog starts and 1 where it
    // ends: with a start of 10 and an end of 30, a point 20 ahead gets 0.5. The `max` guards
    // against equal ends.
    fogPlane_ = Vec4(list.forward, -glm::dot(list.forward, eye_) - lighting_.fogStart) /
                std::max(lighting_.fogEnd - lighting_.fogStart, 0.001f);
    viewExtent_ = {1, flip[1][1] * camera.PixelSize().y / camera.PixelSize().x};
    glDepthFunc(GL_LEQUAL);
    // A scissor left on would also confine the clear.
    glDisable(GL_SCISSOR_TEST);
}

Painter::~Painter() {
    // The compositor's passes set none of these before their first draw, so depth tests, culling
    // or blending left on would spoil them.
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
}

void Painter::Clear() const {
    const Color& color = camera_.clearColor;
    const float cover = toTexture_ ? color.a : 1;
    // A texture gets its colour multiplied by alpha, to match the blending below. In the window's
    // scene alpha holds the glow instead, so it starts at 0.
    glClearColor(color.r * cover, color.g * cover, color.b * cover, toTexture_ ? color.a : 0);
    // A clear leaves depth alone while depth writes are off, and the last material drawn may have
    // turned them off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::Draw(const DrawItem& item) {
    if (!UseMaterial(*item.material)) return;
    SetBlend(item);

    const glm::mat3 axes(item.model);
    const bool mirrored = glm::determinant(axes) < 0;
    // Each of the three reverses the winding, so two of them cancel out. With none, clockwise is
    // the front.
    glFrontFace(mirrored ^ toTexture_ ^ camera_.invertWinding ? GL_CCW : GL_CW);
    program_->Set("uModel", item.model);
    program_->Set("uNormalMatrix", NormalMatrix(axes, mirrored));
    program_->Set("uTint", ToVector(item.tint));
    item.mesh->Draw();
}

bool Painter::UseMaterial(const Material& material) {
    if (&material == material_) return true;
    gl::Program& program = ProgramFor(material);
    if (!program.Use()) return false;
    material_ = &material;
    program_ = &program;

    // A program keeps its uniforms while others are in use, so each needs the view only once per
    // painter.
    if (std::ranges::find(prepared_, program_) == prepared_.end()) {
        SetView(program);
        prepared_.push_back(program_);
    }
    material.Apply(program);
    Switch(GL_DEPTH_TEST, material.depthTest);
    Switch(GL_CULL_FACE, !material.doubleSided);
    // This goes by the material's blend, not the item's, so an opaque surface goes on writing
    // depth while it fades. A surface that fills the view does not write any.
    glDepthMask(!material.fillsView && (material.blend == Blend::Opaque || material.depthWrite));
    return true;
}

void Painter::SetView(const gl::Program& program) const {
    program.Set("uViewProjection", viewProjection_);
    program.Set("uInverseViewProjection", inverseViewProjection_);
    program.Set("uViewExtent", viewExtent_);
    program.Set("uEye", eye_);
    // The remainder is taken in double, before the cast loses the small steps of a large time.
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
    program.Set("uToLight", Normalized(lighting_.toLight));
    program.Set("uLight", ToVector(lighting_.light));
    program.Set("uAmbient", ToVector(lighting_.ambient));
    program.Set("uRim", ToVector(lighting_.rim));
    program.Set("uFog", ToVector(lighting_.fog));
    program.Set("uFogPlane", fogPlane_);
}

void Painter::SetBlend(const DrawItem& item) const {
    const float alphaShare = toTexture_ ? 1 : item.material->glow;
    program_->Set("uGlow", alphaShare);
    program_->Set("uOpaque", item.blend == Blend::Opaque);
    Switch(GL_BLEND, item.blend != Blend::Opaque);
    if (item.blend == Blend::Opaque) return;

    const bool additive = item.blend == Blend::Additive;
    const GLenum behind = additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // The colour's factor is 1, so the shader's output must already be multiplied by alpha. Alpha
    // has its own factor: the material's glow for the window, so 0.5 drawn additively with a glow
    // of 0.8 adds 0.4. In a texture alpha is coverage, so normal blending uses 1 and additive
    // light uses 0, brightening without covering.
    glBlendColor(0, 0, 0, additive && toTexture_ ? 0 : alphaShare);
    glBlendFuncSeparate(GL_ONE, behind, GL_CONSTANT_ALPHA, behind);
}

void Painter::Rehearse() {
    // Effects that are made in the middle of a run use the stock materials.
    const MaterialPtr stock[] = {Material::Toon(), Material::Unlit(), Material::Glow(),
                                 Material::Unlit({1, 1, 1, 1}, Blend::Alpha)};
    std::set<std::tuple<const gl::Program*, TexturePtr, Blend, bool, bool>> rehearsed;

    glEnable(GL_SCISSOR_TEST);
    // One pixel is enough to make each draw real while shading next to nothing.
    glScissor(0, 0, 1, 1);
    for (const Material* material : Material::All()) {
        // An opaque surface is blended while it fades.
        for (Blend blend : {material->blend, material->blend == Blend::Opaque ? Blend::Alpha : material->blend}) {
            const bool writesDepth = material->blend == Blend::Opaque || material->depthWrite;
            const auto state = std::tuple(&ProgramFor(*material), material->GetTexture("Texture"), blend,
                                          material->depthTest, writesDepth);
            // Materials that agree in all of these need one draw between them. This also skips the
            // second pass of a material that is not opaque, whose two blends are the same.
            if (!rehearsed.insert(state).second) continue;
            // Undoing the camera puts the quad on the screen, where it cannot be clipped away.
            Draw({Mesh::Quad().get(), material, inverseViewProjection_, Color::White(), blend});
        }
    }
    glDisable(GL_SCISSOR_TEST);
    // The last material may be one of the local stock, which can be freed on return. A new one at
    // the same address would otherwise pass for it in UseMaterial and never be applied.
    material_ = nullptr;
}

}  // namespace qv
