/*
 * Builds the particle bursts and sounds with which track elements answer the cat. The hidden
 * effects share one path: AddHidden makes an inactive child node, Wave and Sparks fill in the
 * settings, and Emit hangs one particle system on the node for each of them. The returned node is
 * what a caller activates when the effect is due. Confetti and sounds skip the hidden step and
 * follow the active state of their parent.
 */
#include "templates/track/TrackEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"
#include "run/controller/BaseGameController.h"
#include "templates/kit/Style.h"

namespace qv::TrackEffects {
namespace {

constexpr Color kStarGold = Color::Hex(0xffdc5a);
// The pad leaves the screen in a third of a second. Sparks are blown along with the cat, to stay in view for longer.
constexpr Vec3 kSlipstream{0, -5, 42};

// Plays from OnEnable, so the sound repeats whenever its node becomes active again. The mute flag
// is read at that moment, and without a controller the sound stays silent.
class EffectSound : public AudioSource {
public:
    void OnEnable() override {
        if (BaseGameController::theCtrl && !BaseGameController::theCtrl->MuteAudio) Play();
    }
};

Node& AddHidden(Node& parent, const char* name, float height) {
    Node& effect = parent.AddChild(name).SetLocalPosition({0, height, 0});
    // Inactive before Emit adds the particle systems, so that building a template sets nothing
    // off.
    effect.SetActive(false);
    return effect;
}

void Emit(Node& effect, const ParticleSettings& settings) { effect.Add<ParticleSystem>().Configure(settings); }

// One ring that lies on the ground. Its growth steps shrink from 0.36 to 0.04, so it shoots out
// and then settles.
ParticleSettings Wave(float size, float seconds, Color color) {
    return {.burst = 1,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.3f, 0.66f, 0.86f, 0.96f, 1},
            .startColor = color,
            .facing = ParticleFacing::Ground,
            .sprite = ParticleSprite::Ring};
}

// The common base for flying sparks. Some callers override fields of the result, so a change here
// reaches the collected and grind effects too, except where they set a value of their own.
ParticleSettings Sparks(int count, Between size, ParticleSprite sprite, std::vector<Color> colors) {
    return {.burst = count,
            .shape = EmitterShape::Circle,
            .radius = 0.6f,
            .spread = 62,
            .lifetime = {0.45f, 0.7f},
            .speed = {5, 9},
            .size = size,
            .rotation = {0, 360},
            .spin = {-300, 300},
            .gravity = kSlipstream,
            .drag = 5,
            .sizeOverLife = {0.6f, 1, 0.9f, 0.6f, 0},
            .colorOverLife = {},
            .palette = std::move(colors),
            .sprite = sprite,
            .blend = Blend::Alpha};
}

}  // namespace

Node& AddPerfect(Node& pad, Color color) {
    Node& effect = AddHidden(pad, "Perfect", 0.05f);
    Emit(effect, Wave(4.6f, 0.38f, Color::White()));
    Emit(effect, Wave(3.3f, 0.45f, color));
    Emit(effect, Sparks(14, {0.24f, 0.46f}, ParticleSprite::Star, {kStarGold, kStarGold, Color::White(), color}));
    return effect;
}

Node& AddGreat(Node& pad, Color color) {
    Node& effect = AddHidden(pad, "Great", 0.05f);
    Emit(effect, Wave(3, 0.32f, color.WithAlpha(0.7f)));
    Emit(effect, Sparks(6, {0.1f, 0.18f}, ParticleSprite::Dot, {color}));
    return effect;
}

Node& AddCollected(Node& element, Color color, int sparks) {
    Node& effect = AddHidden(element, "Collected", 0.3f);
    Emit(effect, Wave(2, 0.28f, color));
    ParticleSettings twinkle = Sparks(sparks, {0.25f, 0.5f}, ParticleSprite::Sparkle, {color, Color::White()});
    twinkle.radius = 0.2f;
    twinkle.spread = 75;
    twinkle.lifetime = {0.3f, 0.5f};
    // Cancels the slipstream, so that the twinkle stays about the spot instead of being carried
    // along the track.
    twinkle.gravity = Vec3(0);
    Emit(effect, twinkle);
    return effect;
}

Node& AddGrind(Node& marker, Color color) {
    Node& effect = AddHidden(marker, "Grind", 0);
    // A burst of 0 leaves the emission to the looping rate below.
    ParticleSettings spray = Sparks(0, {0.15f, 0.34f}, ParticleSprite::Sparkle, {color, Color::White()});
    spray.rate = 60;
    spray.loop = true;
    spray.shape = EmitterShape::Cone;
    spray.lifetime = {0.25f, 0.45f};
    spray.gravity = {0, -5, -20};
    Emit(effect, spray);
    return effect;
}

void AddConfetti(Node& parent, Vec3 at, float roll) {
    Node& cannon = parent.AddChild("Confetti").SetLocalPosition(at).SetLocalEuler({0, 0, roll});
    // The burst of 45 is followed by 30 a second for 2.5 seconds, which makes about 120 pieces.
    Emit(cannon, {.burst = 45,
                  .rate = 30,
                  .duration = 2.5f,
                  .shape = EmitterShape::Cone,
                  .radius = 0.3f,
                  .spread = 28,
                  .lifetime = {1.4f, 2},
                  .speed = {7, 17},
                  .size = {0.1f, 0.2f},
                  .rotation = {0, 360},
                  .spin = {-500, 500},
                  .gravity = {0, -5, 0},
                  .drag = 2.4f,
                  .palette = {kit::kPink, kit::kCyan, kStarGold, kit::kGreen, Color::White()},
                  .sprite = ParticleSprite::Square,
                  .blend = Blend::Alpha});
}

void AddSound(Node& parent, const std::string& name) {
    parent.AddChild("Sound").Add<EffectSound>().SetClip(AudioClip::Load("Sounds/track/" + name + ".wav"));
}

}  // namespace qv::TrackEffects
