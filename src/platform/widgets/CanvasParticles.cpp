/*
 * Simulates short-lived particles in the node's own space and paints each as a turned quad. Emit
 * fills in random values and wakes the frame phase. OnFrame then ages, moves and removes
 * particles, adds those that the rate has earned, and goes back to sleep once playing has ended
 * and none are left. Disabling drops all particles at once, while Stop lets them finish.
 */
#include "platform/widgets/CanvasParticles.h"

#include "platform/core/Time.h"
#include "platform/widgets/canvas/CanvasPainter.h"

namespace qv {
namespace {

// The share of its life over which a particle fades out.
constexpr float kFadeShare = 0.25f;
// Height over width of a particle without a sprite.
constexpr float kSlipAspect = 0.55f;
// In radians per second of age.
constexpr float kFlutterRate = 9;

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

void CanvasParticles::OnEnable() {
    // Emitters that look alike must not move in step.
    static std::uint64_t seeds = 0;
    random_ = RandomStream(++seeds);
    if (playOnEnable) Play();
}

void CanvasParticles::OnDisable() {
    particles_.clear();
    Stop();
}

void CanvasParticles::Play() {
    playing_ = rate > 0;
    playedFor_ = owed_ = 0;
    // Called even for a burst of 0, because Emit also wakes OnFrame, without which a steady rate
    // would never start.
    Emit(burst);
}

void CanvasParticles::Emit(int count) {
    const Rect area = node().LocalRect();
    for (int i = 0; i < count; ++i) {
        const Vec2 position{Between({area.min.x, area.max.x}), Between({area.min.y, area.max.y})};
        const Vec2 direction = Direction(Between(angle));
        const Color tint = colors.empty() ? Color::White() : colors[random_.Int(0, static_cast<int>(colors.size()))];
        // Particles that do not spin start upright.
        const float turn = spin == Vec2(0) ? 0 : Between({0, 360});
        particles_.push_back(
            {position, direction * Between(speed), tint, Between(size), turn, Between(spin), Between(life)});
    }
    Wake(Phase::Frame);
}

void CanvasParticles::OnFrame() {
    const float seconds = Time::UnscaledDelta();
    // Exponential, so the slowing does not depend on the frame rate: two half frames multiply to
    // the same factor as one whole frame.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (playing_) {
        // The fraction is carried over. At a rate of 30 and 60 frames a second, 0.5 is owed after
        // one frame and 1 after the next, so every second frame emits one.
        owed_ += rate * seconds;
        Emit(static_cast<int>(owed_));
        owed_ -= std::floor(owed_);
        playedFor_ += seconds;
        playing_ = duration <= 0 || playedFor_ < duration;
    } else if (particles_.empty()) {
        Sleep(Phase::Frame);
    }
}

void CanvasParticles::Paint(CanvasPainter& painter) {
    painter.Use({.texture = sprite.texture.get(), .material = material.get()}, additive);
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.life;
        Vec2 half = Vec2(1, sprite ? sprite.size.y / sprite.size.x : kSlipAspect) * particle.size / 2.f;
        // Nothing at birth, full size at half its life, and nothing again at the end.
        if (twinkle) half *= std::sin(lived * kPi);
        // The height passes through zero and turns negative, which flips the slip over. The
        // starting turn shifts the phase, so spinning slips do not flutter together.
        if (flutter) half.y *= std::cos(particle.turn + particle.age * kFlutterRate);

        const Vec2 axis = Direction(particle.turn + particle.spin * particle.age);
        // Full strength until three quarters of its life; at 0.9 the share left is 0.1 / 0.25 =
        // 0.4.
        const Color tint = color * particle.color * Color::White(Clamp01((1 - lived) / kFadeShare));
        const auto corner = [&](Vec2 side) {
            // `side` runs from -1 to 1 along the particle's own axes: `axis` for its width, and
            // the perpendicular for its height.
            const Vec2 position = particle.position + axis * half.x * side.x + Vec2(-axis.y, axis.x) * half.y * side.y;
            return CanvasPainter::Corner{position, glm::mix(sprite.uvMin, sprite.uvMax, side / 2.f + 0.5f), tint};
        };
        painter.Quad({corner({-1, -1}), corner({1, -1}), corner({1, 1}), corner({-1, 1})});
    }
}

}  // namespace qv
