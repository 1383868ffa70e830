/*
 * Makes and deletes GL objects according to their kind, and holds the flag that tells whether a
 * context exists. The flag has to be set before objects are destroyed, or they leave their names
 * undeleted.
 */
#include "platform/graphics/gl/Object.h"

#include <GLES3/gl3.h>

namespace qv::gl {

namespace {
bool hasContext = false;
}

bool HasContext() { return hasContext; }
void SetHasContext(bool has) { hasContext = has; }

// Needs a current context. The kind is kept because GL numbers each kind separately, and the
// destructor must call the matching function.
Object::Object(Kind kind) : kind_(kind) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
}

Object::~Object() {
    // Caches outlive the context, which takes its objects with it.
    if (id_ == 0 || !hasContext) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
}

}  // namespace qv::gl
