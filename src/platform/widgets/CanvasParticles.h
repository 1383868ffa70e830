#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace qv {

// Confetti and sparkles on the canvas. They are born anywhere in the node's rectangle, and move with the node. A Vec2
// setting that is not a direction gives the least and the most.
class CanvasParticles : public Graphic {
public:
    // With none, the particles are plain slips of paper.
    Sprite sprite;
    // Each takes one at random; white if there are none.
    std::vector<Color> colors;
    bool additive = false;

    // How many come at once when it plays, how many a second after that, and for how long (0 is for ever).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool playOnEnable = true;

    Vec2 life{1, 1.5f};
    Vec2 size{16, 28};
    Vec2 speed{200, 600};
    // Degrees anticlockwise from the right.
    Vec2 angle{0, 360};
    Vec2 spin{-360, 360};
    Vec2 gravity{0, 0};
    // How quickly the air slows them, per second.
    float drag = 0;
    // They tumble like paper, or grow and shrink like a glint. All fade out at the end.
    bool flutter = false;
    bool twinkle = false;

    void Play();
    // Those that are flying finish their lives.
    void Stop() { playing_ = false; }
    void Emit(int count);
    int Count() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Paint(CanvasPainter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, turn, spin, life;
        float age = 0;
    };

    float Between(Vec2 range) { return random_.Float(range.x, range.y); }

    std::vector<Particle> particles_;
    RandomStream random_;
    bool playing_ = false;
    float playedFor_ = 0;
    float owed_ = 0;
};

}  // namespace qv
