/*
 * Decides when, where and with what values particles are born. Starting only records times, a pose
 * and a burst that is due; the births themselves wait for EmitUpToNow, which Submit calls before
 * drawing and which gives each overdue particle its own birth time and an in-between pose.
 * Stopping caps the emission time and lets living particles finish, while forgetting drops them as
 * well.
 */
#include "platform/graphics/particles/ParticleSystem.h"

#include <limits>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace qv {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// A system is often put in its place just after it starts to play.
constexpr double kSettlingTime = 0.05;

}  // namespace

ParticleSystem::ParticleSystem() {
    static std::uint32_t made = 0;
    // The generator would stick at 0. An odd factor turns a nonzero count into a nonzero seed, and
    // different counts into different seeds.
    random_ = ++made * 2654435761u;
}

ParticleSystem& ParticleSystem::Configure(const ParticleSettings& settings) {
    static_cast<ParticleSettings&>(*this) = settings;
    // Outside a template the system was enabled before it knew what to do.
    if (IsLive()) {
        Forget();
        OnEnable();
    }
    return *this;
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : node().GetAllInTree<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : node().GetAllInTree<ParticleSystem>()) system->Halt();
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : node().GetAllInTree<ParticleSystem>()) {
        system->particles_.clear();
        system->burstDue_ = false;
        // Drops births that are overdue but not yet carried out. Emission itself goes on.
        system->nextBirth_ = Time::Now();
    }
}

bool ParticleSystem::IsPlaying() const { return Time::Now() < emitUntil_ + lifetime.max; }

// The look is made ahead of time, so that the warm-up sees it.
void ParticleSystem::OnCreate() { Look(); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() { Forget(); }

void ParticleSystem::Start() {
    if (!IsLive()) return;
    const double now = Time::Now();
    emitted_ = now;
    // Setting the births back by the longest lifetime fills the first frame: a rate of 10 and a
    // lifetime of 2 give about 20 particles.
    nextBirth_ = loop && prewarm ? now - lifetime.max : now;
    emitUntil_ = rate <= 0 ? now : loop ? kForever : now + duration;
    lastPose_ = node().WorldMatrix();
    burstDue_ = true;
}

void ParticleSystem::Halt() { emitUntil_ = std::min(emitUntil_, Time::Now()); }

void ParticleSystem::Forget() {
    particles_.clear();
    emitUntil_ = -kForever;
    burstDue_ = false;
}

void ParticleSystem::EmitUpToNow() {
    const double now = Time::Now();
    const Mat4& pose = node().WorldMatrix();
    if (std::exchange(burstDue_, false)) {
        // Takes the burst to where the node has been put since Start, not to the pose recorded
        // there.
        if (now - emitted_ < kSettlingTime) lastPose_ = pose;
        for (int i = 0; i < burst; ++i) Emit(emitted_, lastPose_, static_cast<float>(i) / burst);
    }

    // Those that would have died unseen are never born.
    nextBirth_ = std::max(nextBirth_, now - lifetime.max);
    for (; rate > 0 && nextBirth_ <= std::min(now, emitUntil_); nextBirth_ += 1 / rate) {
        // With emission done up to 10.0 and the time now 10.1, a birth at 10.025 lies a quarter of
        // the way between the poses. Prewarmed births before 10.0 clamp to the old pose, and the 1
        // avoids a division by zero.
        const float share =
            now > emitted_ ? Clamp01(static_cast<float>((nextBirth_ - emitted_) / (now - emitted_))) : 1;
        Emit(nextBirth_, Lerp(lastPose_, pose, share), Next());
    }
    emitted_ = now;
    lastPose_ = pose;
    std::erase_if(particles_, [now](const Particle& particle) { return now >= particle.born + particle.lifetime; });
}

// `turn` is the particle's share of the way round the y axis.
void ParticleSystem::Emit(double born, const Mat4& pose, float turn) {
    const Vec3 outwards(std::cos(2 * kPi * turn), 0, std::sin(2 * kPi * turn));
    const float widest = shape == EmitterShape::Sphere ? -1 : std::cos(glm::radians(spread));
    // Drawing the height evenly, not the angle, spreads directions evenly over the sphere or cap.
    // A circle has one fixed height: 0 at 90 degrees.
    const float rise = shape == EmitterShape::Circle ? widest : Next({widest, 1});
    const Vec3 direction = outwards * std::sqrt(std::max(0.0f, 1 - rise * rise)) + Vec3(0, rise, 0);

    Particle particle{.velocity = direction * Next(speed), .born = born, .color = startColor};
    // The roots keep the density even, since half the radius holds only an eighth of a ball and a
    // quarter of a disc.
    switch (shape) {
        case EmitterShape::Sphere: particle.origin = direction * radius * std::cbrt(Next()); break;
        case EmitterShape::Cone: particle.origin = outwards * radius * std::sqrt(Next()); break;
        case EmitterShape::Circle: particle.origin = outwards * radius; break;
        case EmitterShape::Box: particle.origin = boxSize * (Vec3{Next(), Next(), Next()} - 0.5f); break;
    }
    particle.lifetime = Next(lifetime);
    particle.size = Next(size);
    particle.rotation = Next(rotation);
    particle.spin = Next(spin);
    if (!palette.empty()) particle.color = startColor * palette[static_cast<std::size_t>(Next() * palette.size())];
    // AddQuad applies no pose to these particles, so it is baked in here, scale included. The 0
    // keeps the node's position out of the velocity.
    if (worldSpace) {
        particle.origin = pose * Vec4(particle.origin, 1);
        particle.velocity = pose * Vec4(particle.velocity, 0);
        particle.size *= glm::length(Vec3(pose[0]));
    }
    particles_.push_back(particle);
}

// From 0 up to, but not including, 1.
float ParticleSystem::Next() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Twenty bits fit a float exactly, so the result cannot round up to 1, which would index past
    // the end of the palette.
    return static_cast<float>(random_ >> 12) / (1 << 20);
}

}  // namespace qv
