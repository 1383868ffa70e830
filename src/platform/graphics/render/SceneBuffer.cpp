/*
 * Draws a scene for a texture through renderbuffers that are kept from one use to the next. With
 * multisampling the scene goes into a framebuffer owned here, and End resolves it into the target;
 * without it, drawing goes straight into the target's framebuffer and only the depth is lent.
 * Drawing belongs between Begin and End, both given the same target.
 */
#include "platform/graphics/render/SceneBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace qv {

namespace {

constexpr int kSamples = 4;

gl::Object MakeRenderbuffer(int samples, GLenum format, int width, int height) {
    gl::Object buffer(gl::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    // Zero samples gives ordinary single-sampled storage, so both modes can share this call.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

}  // namespace

void SceneBuffer::Allocate(int width, int height) {
    width_ = width;
    height_ = height;
    depth_ = MakeRenderbuffer(multisampled_ ? kSamples : 0, GL_DEPTH_COMPONENT24, width, height);
    if (!multisampled_) return;

    color_ = MakeRenderbuffer(kSamples, GL_RGBA8, width, height);
    framebuffer_ = gl::Object(gl::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
}

void SceneBuffer::Begin(RenderTexture& target) {
    // It only grows, so that targets of several sizes can take turns with it.
    if (target.width() > width_ || target.height() > height_) {
        // Each side grows by itself: 512x256 followed by 256x512 ends as 512x512.
        Allocate(std::max(width_, target.width()), std::max(height_, target.height()));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? framebuffer_.id() : target.Framebuffer());
    // Attached every time, because Allocate may have replaced the depth buffer, and without
    // multisampling the framebuffer changes with the target.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    glViewport(0, 0, target.width(), target.height());
}

void SceneBuffer::End(RenderTexture& target) const {
    if (!multisampled_) return;
    const int width = target.width(), height = target.height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    // A multisample resolve needs the same rectangle on both sides. Depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace qv
