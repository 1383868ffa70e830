/*
 * Holds triangles in main memory and copies them to the device only when a mesh is drawn or when
 * UploadAll sends out all that wait. After an edit the caller runs Changed, which measures the
 * bounds and marks the mesh, and the next upload clears the mark. Every live mesh is in a census,
 * entered by the constructor and left by the destructor.
 */
#include "platform/graphics/mesh/Mesh.h"

#include <algorithm>

#include "platform/graphics/Census.h"
#include "platform/graphics/gl/Geometry.h"
#include "platform/graphics/mesh/MeshBuilder.h"

namespace qv {

namespace {

constexpr gl::Attribute kAttributes[] = {
    {gl::Attribute::Floats, 3, offsetof(Vertex, position)}, {gl::Attribute::Floats, 3, offsetof(Vertex, normal)},
    {gl::Attribute::Floats, 2, offsetof(Vertex, uv)},       {gl::Attribute::Bytes, 4, offsetof(Vertex, color)},
    {gl::Attribute::Floats, 1, offsetof(Vertex, glow)},     {gl::Attribute::Floats, 1, offsetof(Vertex, rim)},
};

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

void Vertex::SetColor(const Color& value) {
    color = {ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)};
}

const MeshPtr& Mesh::Quad() {
    static const MeshPtr quad = [] {
        MeshBuilder builder;
        builder.Quad({1, 1});
        return builder.Build();
    }();
    return quad;
}

void Mesh::UploadAll() {
    for (Mesh* mesh : Census<Mesh>()) mesh->Upload();
}

Mesh::Mesh() { Census<Mesh>().insert(this); }
Mesh::~Mesh() { Census<Mesh>().erase(this); }

void Mesh::Changed() {
    changed_ = true;
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds_ = {(low + high) / 2.0f, (high - low) / 2.0f};
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // With 4 vertices already there, the new indices are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::Upload() {
    // An empty mesh keeps its mark and waits for indices. Only an upload clears the mark, so in
    // Draw geometry_ exists whenever there are indices.
    if (!changed_ || indices.empty()) return;
    const bool again = geometry_ != nullptr;
    if (!again) geometry_ = std::make_unique<gl::Geometry>(kAttributes, sizeof(Vertex));
    geometry_->Upload(std::as_bytes(std::span(vertices)), indices, again);
    changed_ = false;
}

void Mesh::Draw() {
    Upload();
    if (!indices.empty()) geometry_->Draw(0, indices.size());
}

}  // namespace qv
