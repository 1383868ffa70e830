#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics/gl/Object.h"

namespace qv::gl {

// One input of a vertex shader. Its place in the list is its `layout(location)`.
struct Attribute {
    enum Type { Floats, Bytes };  // Bytes arrive as 0 to 1.
    Type type;
    int count;
    std::size_t offset;
};

// Indexed triangles on the device.
class Geometry {
public:
    Geometry(std::span<const Attribute> attributes, std::size_t vertexSize);

    // Replaces the contents. `streamed` is for contents that change every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, bool streamed);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    Object array_{Kind::VertexArray}, vertices_{Kind::Buffer}, indices_{Kind::Buffer};
};

}  // namespace qv::gl
