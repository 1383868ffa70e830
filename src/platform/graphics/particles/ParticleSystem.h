#pragma once

#include <cstdint>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/particles/ParticleSprite.h"

namespace qv {

class Mesh;

// Each particle takes a value between the two.
struct Between {
    Between(float value) : min(value), max(value) {}
    Between(float low, float high) : min(low), max(high) {}
    float min, max;
};

// Where particles start, and which way they fly.
enum class EmitterShape {
    Sphere,  // Within `radius`, outwards.
    Cone,    // On a disc of `radius` in the xz plane, up to `spread` degrees from +y.
    Circle,  // Evenly round a circle of `radius` in the xz plane, `spread` degrees from +y: 90 is straight outwards.
    Box,     // Within `boxSize`, up to `spread` degrees from +y.
};

enum class ParticleFacing {
    Camera,
    Ground,    // Flat in the node's xz plane: a ring spreading over a pad.
    Velocity,  // Drawn out along its flight by `stretch`: a streak.
};

struct ParticleSettings {
    // `burst` particles at the start of each play, then `rate` a second for `duration` seconds or, looping, for ever.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    // A looping system starts as if it had long been running.
    bool prewarm = false;
    bool playOnEnable = true;
    // Particles stay where they were born when the node moves on.
    bool worldSpace = false;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float spread = 25;
    Vec3 boxSize{1};

    Between lifetime = 1;
    Between speed = 0;
    Between size = 0.2f;
    Between rotation = 0;  // Degrees.
    Between spin = 0;      // Degrees a second.
    Vec3 gravity{0};       // In the world's directions.
    float drag = 0;        // The speed falls by a factor of e every 1 / drag seconds.

    // Spread evenly over a particle's life; they multiply its size and colour.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}};
    Color startColor{1, 1, 1, 1};
    // If there are any, each particle also takes one of these.
    std::vector<Color> palette;

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 3;
    // The look, unless the system is given a material.
    ParticleSprite sprite = ParticleSprite::Glow;
    Blend blend = Blend::Additive;
};

// Sparks, rings and dust. A particle's path is a formula of its age, worked out only when a camera looks, so a system
// costs nothing in a frame's logic and never touches the game's random numbers.
class ParticleSystem : public Drawable, public ParticleSettings {
public:
    ParticleSystem();

    ParticleSystem& Configure(const ParticleSettings& settings);

    // Starts again from the burst, leaving earlier particles to live on. Systems further down the tree play, stop and
    // clear with this one.
    void Play();
    void Stop();
    void Clear();
    // Whether it still emits or any particle may still be alive.
    bool IsPlaying() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 origin, velocity;
        double born;
        float lifetime, size, rotation, spin;
        Color color;
    };

    void Start();
    void Halt();
    void Forget();
    void EmitUpToNow();
    void Emit(double born, const Mat4& pose, float turn);
    const Material& Look() const;
    void AddQuad(Mesh& mesh, const Particle& particle, const DrawList& list) const;
    float Next();
    float Next(Between range) { return range.min + (range.max - range.min) * Next(); }

    std::vector<Particle> particles_;
    std::uint32_t random_;
    // Emission runs until `emitUntil_`, and has been carried out up to `emitted_`, when the node stood at `lastPose_`.
    double emitted_ = 0, emitUntil_ = -1e9, nextBirth_ = 0;
    Mat4 lastPose_{1};
    bool burstDue_ = false;
};

}  // namespace qv
