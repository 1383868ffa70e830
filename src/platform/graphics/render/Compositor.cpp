/*
 * Puts a finished scene in the window, with an optional glow. The scene is blurred down a ladder
 * of ever smaller textures, then each rung is blended back into the one above, and the top rung is
 * combined with the scene in a last pass. Each pass draws three vertices without vertex data, so
 * Present binds its empty vertex array before anything else.
 */
#include "platform/graphics/render/Compositor.h"

#include <GLES3/gl3.h>

#include "platform/core/Math.h"
#include "platform/graphics/gl/Program.h"

namespace qv {

namespace {

// The same in every window, so that the glow reaches equally far.
constexpr int kBloomWidth = 136;
// How much of a rung's picture comes from the wider glow of the rung below.
constexpr float kSpread = 0.68f;

Vec2 PixelOf(const Texture& texture) { return 1.0f / Vec2(texture.width(), texture.height()); }

void Blur(Texture& source, RenderTexture& target, const Vec2& reach, const char* macro = "") {
    const gl::Program& program = gl::Program::Get("pass", "bloomBlur", macro);
    // Without a usable program the target keeps its old contents. Otherwise the caller's blend
    // state decides whether the pass replaces them or mixes with them.
    if (!program.Use()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, target.width(), target.height());
    source.Bind();
    program.Set("uReach", reach);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

Texture& Compositor::SpreadGlow(Texture& scene) {
    // A multiple of 4 lets the height halve exactly twice. A 1920 by 1080 scene gives 76, then 38
    // and 19; the minimum of 4 still leaves 1 for the last rung.
    const int height = std::max(4, kBloomWidth * scene.height() / scene.width() / 4 * 4);
    if (!ladder_[0] || ladder_[0]->height() != height) {
        for (std::size_t i = 0; i < ladder_.size(); ++i)
            ladder_[i] = RenderTexture::Make(kBloomWidth >> i, height >> i);
    }

    Blur(scene, *ladder_[0], PixelOf(*ladder_[0]) / 4.0f, "FROM_SCENE");
    for (std::size_t i = 1; i < ladder_.size(); ++i) Blur(*ladder_[i - 1], *ladder_[i], PixelOf(*ladder_[i - 1]));

    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, kSpread);
    // Each step keeps 0.32 of the upper rung and adds 0.68 of the lower. Going from the smallest
    // up, the top ends with 0.32 of itself, 0.22 of the middle and 0.46 of the smallest, so the
    // total brightness stays 1.
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    for (std::size_t i = ladder_.size() - 1; i > 0; --i) {
        Blur(*ladder_[i], *ladder_[i - 1], PixelOf(*ladder_[i]) * 0.75f);
    }
    glDisable(GL_BLEND);
    return *ladder_[0];
}

void Compositor::Present(Texture& scene, float bloomIntensity, bool filterEdges, unsigned window,
                         const Screen::View& area) {
    glBindVertexArray(noVertices_.id());
    if (bloomIntensity > 0) SpreadGlow(scene).Bind(1);

    const std::string macros = std::string(filterEdges ? "EDGES" : "") + (bloomIntensity > 0 ? " BLOOM" : "");
    const gl::Program& program = gl::Program::Get("pass", "composite", macros);
    if (!program.Use()) return;
    // The blur passes leave their own framebuffer, viewport and texture bound, so all of these are
    // set after SpreadGlow.
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    glViewport(area.x, area.y, area.width, area.height);
    scene.Bind(0);
    program.Set("uBloom", 1);
    program.Set("uIntensity", bloomIntensity);
    program.Set("uPixel", PixelOf(scene));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace qv
