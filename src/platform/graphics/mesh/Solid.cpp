/*
 * Keeps a shape's placement and paint as settings, and applies them when the shape is copied into
 * a mesh. The setters only store values and return the solid for chaining. AppendTo writes the
 * shape once, or twice if mirrored, and leaves the solid as it was, so it can be appended again.
 */
#include "platform/graphics/mesh/Solid.h"

#include <algorithm>

namespace qv {

Solid& Solid::At(const Vec3& position) {
    position_ = position;
    return *this;
}

Solid& Solid::Turned(const Vec3& eulerDegrees) {
    turn_ = eulerDegrees;
    return *this;
}

Solid& Solid::Scaled(const Vec3& scale) {
    // Multiplies, where At and Turned replace, so scaling an ellipsoid keeps the radii it was made
    // with.
    scale_ *= scale;
    return *this;
}

Solid& Solid::Colored(const Color& color) {
    paint_ = [color](Vec3, float) { return color; };
    return *this;
}

Solid& Solid::Gradient(const Color& bottom, const Color& top) {
    paint_ = [bottom, top](Vec3, float height) { return Lerp(bottom, top, height); };
    return *this;
}

Solid& Solid::Painted(std::function<Color(Vec3)> paint) {
    paint_ = [paint = std::move(paint)](Vec3 position, float) { return paint(position); };
    return *this;
}

Solid& Solid::Glowing(float glow) {
    glow_ = glow;
    return *this;
}

Solid& Solid::Mirrored() {
    mirrored_ = true;
    return *this;
}

void Solid::AppendTo(Mesh& mesh) const {
    AppendSide(mesh, 1);
    if (mirrored_) AppendSide(mesh, -1);
}

void Solid::AppendSide(Mesh& mesh, float side) const {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Quat rotation = FromEuler(turn_);
    const Vec3 mirror(side, 1, 1);
    // Negative if an odd number of axes is flipped. With a scale of (1, 1, 0) the normal scale
    // below is (0, 0, 1), where a true inverse would divide by 0.
    const float volume = scale_.x * scale_.y * scale_.z;
    // The inverse of the scale but for a factor, which also serves a shape that is pressed quite flat.
    const Vec3 normalScale =
        Vec3(scale_.y * scale_.z, scale_.x * scale_.z, scale_.x * scale_.y) * (volume < 0 ? -1.0f : 1.0f);

    float low = 1e9f, high = -1e9f;
    for (Vertex vertex : vertices_) {
        // The mirror comes last, so the image lies across the mesh's x = 0, not the shape's own
        // middle.
        vertex.position = mirror * (position_ + rotation * (scale_ * vertex.position));
        vertex.normal = mirror * (rotation * Normalized(normalScale * vertex.normal));
        vertex.glow = std::max(vertex.glow, glow_);
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
        mesh.vertices.push_back(vertex);
    }
    // Paint needs the full height range, hence a second pass. Without paint the vertices keep
    // their colours.
    for (std::size_t i = first; paint_ && i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        vertex.SetColor(paint_(vertex.position, high > low ? (vertex.position.y - low) / (high - low) : 0));
    }

    // A flip reverses the winding, and reading the indices backwards restores it. A flipped scale
    // on the mirrored side cancels out.
    const bool insideOut = volume * side < 0;
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        mesh.indices.push_back(first + indices_[insideOut ? indices_.size() - 1 - i : i]);
    }
}

}  // namespace qv
