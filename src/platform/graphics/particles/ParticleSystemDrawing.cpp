/*
 * Turns a system's particles into quads for one camera. Submit first catches up on births and
 * deaths, then writes every particle into a single scratch mesh, so that a system is one draw item
 * with one material. The corners are already in world space, hence the identity matrix. Nothing is
 * stepped from frame to frame: position, size and colour follow from the age alone.
 */
#include <map>

#include "platform/core/Time.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/graphics/render/DrawList.h"
#include "platform/scene/Node.h"

namespace qv {

namespace {

// Over the halos and shadows that lie on the pads.
constexpr int kParticleOrder = 5;

// The keys lie evenly over 0 to 1. With three keys a share of 0.75 gives place 1.5, halfway
// between the second and the third. At a share of 1 the `min` keeps the upper index in range.
template <class T>
T Sample(const std::vector<T>& keys, float share, const T& otherwise) {
    if (keys.empty()) return otherwise;
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

const Material& ParticleSystem::Look() const {
    if (material) return *material;
    static std::map<std::pair<ParticleSprite, Blend>, MaterialPtr> stock;
    // Systems with the same sprite and blend share this material, so a change to it shows in all
    // of them. The static map also keeps it alive until the frame is drawn, as DrawList requires.
    MaterialPtr& look = stock[{sprite, blend}];
    if (!look) {
        look = Material::Unlit(Color::White(), blend, SpriteTexture(sprite));
        look->glow = blend == Blend::Additive ? 0.8f : 0.2f;
        look->doubleSided = true;
        look->order = kParticleOrder;
    }
    return *look;
}

void ParticleSystem::Submit(DrawList& list) {
    // A finished system still comes through once more while it holds particles, so that the
    // expired ones are erased. If none are left, Add ignores the empty mesh.
    if (particles_.empty() && !IsPlaying()) return;
    EmitUpToNow();
    Mesh& mesh = list.Scratch();
    for (const Particle& particle : particles_) AddQuad(mesh, particle, list);
    mesh.Changed();
    list.Add(mesh, Look(), Mat4(1));
}

void ParticleSystem::AddQuad(Mesh& mesh, const Particle& particle, const DrawList& list) const {
    const auto age = static_cast<float>(Time::Now() - particle.born);
    const float life = age / particle.lifetime;
    // How far a unit of speed, and a unit of pull, have carried it against the drag.
    const float kept = std::exp(-drag * age);
    // These are the integrals of the decaying speed. At drag 2 and age 1 a unit of speed carries
    // 0.43 instead of 1, and a unit of pull 0.28 instead of 0.5. Near zero drag the plain formulas
    // avoid dividing by almost nothing.
    const float flown = drag > 0.01f ? (1 - kept) / drag : age;
    const float fallen = drag > 0.01f ? (age - flown) / drag : age * age / 2;

    const Mat4& nodePose = node().WorldMatrix();
    const Mat4 pose = worldSpace ? Mat4(1) : nodePose;
    // Gravity is added after the pose, so a turned node does not turn it.
    const Vec3 centre = Vec3(pose * Vec4(particle.origin + particle.velocity * flown, 1)) + gravity * fallen;
    const float half = particle.size * Sample(sizeOverLife, life, 1.0f) * glm::length(Vec3(pose[0])) / 2;

    Vec3 right = list.right, up = list.up;
    if (facing == ParticleFacing::Ground) {
        right = Normalized(Vec3(nodePose[0]));
        up = Normalized(Vec3(nodePose[2]));
    } else if (facing == ParticleFacing::Velocity) {
        // The derivative of the path above, so the streak points along the flight at this moment,
        // not at birth.
        const Vec3 flight = Normalized(Vec3(pose * Vec4(particle.velocity * kept, 0)) + gravity * flown);
        // At right angles to both the flight and the line of sight, which turns the streak's broad
        // side to the camera.
        right = Normalized(glm::cross(flight, centre - list.eye));
        up = flight * stretch;
    }
    const float angle = glm::radians(particle.rotation + particle.spin * age);
    const Vec3 x = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vec3 y = (up * std::cos(angle) - right * std::sin(angle)) * half;

    Vertex style;
    style.SetColor(particle.color * Sample(colorOverLife, life, Color::White()));
    const auto corner = [&](float u, float v) {
        return Vertex{.position = centre + x * (2 * u - 1) - y * (2 * v - 1), .uv = {u, v}, .color = style.color};
    };
    mesh.AddQuad({corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1)});
}

}  // namespace qv
