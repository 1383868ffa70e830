/*
 * Makes the framebuffer on the first call, with level 0 of the texture as its colour, and returns
 * the same one from then on.
 */
#include "platform/graphics/RenderTexture.h"

#include <GLES3/gl3.h>

namespace qv {

unsigned RenderTexture::Framebuffer() {
    if (!framebuffer_) {
        Bind();
        framebuffer_ = gl::Object(gl::Kind::Framebuffer);
        // Only the call that creates the framebuffer binds it, so callers cannot count on it being
        // bound afterwards.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.id());
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
    }
    return framebuffer_.id();
}

}  // namespace qv
