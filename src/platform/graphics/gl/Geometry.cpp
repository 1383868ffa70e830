/*
 * Keeps a vertex buffer, an index buffer and the vertex array that ties them together. The
 * constructor records the layout once; `Upload` then fills the buffers, and `Draw` needs only the
 * vertex array.
 */
#include "platform/graphics/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace qv::gl {

Geometry::Geometry(std::span<const Attribute> attributes, std::size_t vertexSize) {
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.type == Attribute::Bytes;
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1. The offset counts from the start
        // of the buffer bound above, not from an address in memory.
        glVertexAttribPointer(location++, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, bool streamed) {
    const GLenum usage = streamed ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(array_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    // Binding the vertex array has brought back its index buffer, which it remembers, unlike the
    // array buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(array_.id());
    // GL wants the start in bytes: index 6 lies at 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace qv::gl
