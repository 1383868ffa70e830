#pragma once

#include <utility>

namespace qv::gl {

// Whether there is a drawing context. Without one, nothing else in this folder may be used.
bool HasContext();
void SetHasContext(bool has);

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

// Owns one object of the drawing context, or none.
class Object {
public:
    Object() = default;
    explicit Object(Kind kind);
    Object(Object&& other) noexcept { *this = std::move(other); }
    Object& operator=(Object&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object();

    unsigned id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    Kind kind_ = Kind::Texture;
    unsigned id_ = 0;
};

}  // namespace qv::gl
