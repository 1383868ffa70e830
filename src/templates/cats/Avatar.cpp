#include "templates/cats/Avatar.h"

#include "platform/audio/AudioSource.h"
#include "platform/contacts/Collider.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/scene/Template.h"
#include "run/avatar/Ball.h"
#include "run/avatar/DampedChain.h"
#include "run/avatar/RoleTail.h"
#include "run/controller/BaseGameController.h"
#include "run/level/TrackMetrics.h"
#include "templates/cats/CatLook.h"
#include "templates/cats/CatModel.h"
#include "templates/kit/Style.h"
#include "templates/track/DrawnPose.h"

namespace qv {
namespace {

constexpr int kTailLength = 4;
constexpr int kSoundSources = 3;
// Half as wide as a pad, even at the top of a jump.
constexpr float kSizeOnTrack = 0.9f;
// In the 2D view it lies over nothing that matters.
constexpr float kFlatGrowth = 1.3f;

// Stays on the track under the cat, and fades as the cat rises, so that it is seen on pads and not over the gaps.
class GroundShadow : public Component {
public:
    void OnLateFrame() override {
        const Vec3 feet = node().Parent()->Position();
        // Before its first hop the cat rests lower than it lands.
        const bool hasFallen = feet.y < -TrackMetrics::kStandHeight - 0.05f;
        const float nearness = hasFallen ? 0 : Clamp01(1 - feet.y / 0.9f);
        node().SetPosition({feet.x, 0.03f, feet.z}).SetRotation(FromEuler({90, 0, 0}));
        node().SetLocalScale(0.9f + 0.6f * nearness).SetOpacity(nearness);
    }
};

// The run stands still from the moment the cat is lost. This lets it go on falling, until it is a speck.
class Tumble : public Component {
public:
    explicit Tumble(Ball& ball) : ball_(ball) {}

    void OnLateFrame() override {
        const BaseGameController* run = BaseGameController::theCtrl;
        const bool isLost = ball_ && run && !run->Running && (ball_->IfDie() || ball_->node().Position().y < -1);
        if (!isLost && seconds_ == 0) return;
        seconds_ = isLost ? std::min(seconds_ + Time::Delta(), kSeconds) : 0;
        const float share = seconds_ / kSeconds;
        node().SetLocalPosition(Vec3(0, -5, 7) * share).SetLocalEuler({-200 * share, 0, 420 * share});
        node().SetLocalScale(1 - share * share);
    }

private:
    static constexpr float kSeconds = 0.9f;

    Ref<Ball> ball_;
    float seconds_ = 0;
};

void AddShadow(Node& parent) {
    const auto material =
        Material::Unlit(kit::kInk.WithAlpha(0.75f), Blend::Alpha, SpriteTexture(ParticleSprite::Glow));
    AddMesh(parent, "Ball", Mesh::Quad(), material).node().Add<GroundShadow>();
}

ParticleSystem& AddBurst(Node& parent, std::string name, ParticleSprite sprite, Color color) {
    auto& burst = parent.AddChild(std::move(name)).SetLocalPosition({0, 0.6f, 0}).Add<ParticleSystem>();
    return burst.Configure({.burst = 9,
                            .playOnEnable = false,
                            .radius = 0.3f,
                            .lifetime = {0.4f, 0.7f},
                            .speed = {2.5f, 4.5f},
                            .size = {0.25f, 0.45f},
                            .drag = 4,
                            .startColor = color,
                            .sprite = sprite,
                            .blend = Blend::Alpha});
}

void AddModel(Ball& ball, const CatLook& look) {
    ball.ballModelObj = ball.node().AddChild("Model").SetLocalScale(kSizeOnTrack);
    ball.ballRoleObj = ball.ballModelObj->AddChild("Node").SetLocalPosition({0, -TrackMetrics::kStandHeight, 0});
    // Before its first hop the cat is level with the pad, and would stand in it up to the knees.
    ball.ballRoleObj->Add<DrawnPose>([ball = Ref<Ball>(ball)](Node& node, Camera&) {
        if (!ball) return;  // A preview keeps the model without the avatar.
        constexpr float kStand = TrackMetrics::kStandHeight;
        const float sunk = ball->Is2D ? kStand : std::clamp(ball->node().Position().y, 0.f, kStand);
        node.SetLocalPosition({0, -sunk / kSizeOnTrack, 0}).SetLocalScale(ball->Is2D ? kFlatGrowth : 1);
    });
    ball.ForwardRotateSpeed = 0;
    ball.jumpScale = TrackMetrics::kJumpScale;
    ball.goRenderer = ball.goRendererTwo = MakeFurMaterial();

    Node& figure = ball.ballRoleObj->AddChild("Ball01");
    figure.Add<Tumble>(ball);
    AddShadow(figure);
    ball._roleAnimator = AddCatModel(figure, look.name, ball.goRenderer);
    AddBurst(figure, "Effect", ParticleSprite::Star, kit::kGold);
}

// A bubble of light while nothing can hurt the cat.
void AddInvincibility(Node& avatar) {
    Node& animation = avatar.AddChild("Invincible").AddChild("Animation").SetLocalPosition({0, 0.36f, 0});
    Node& bubble = animation.AddChild("Bubble");
    // Both rings face the eye, so that neither ever crosses the cat's face.
    bubble.Add<DrawnPose>([](Node& node, Camera& camera) {
        const bool isFlat = camera.orthographic;
        node.SetRotation(camera.node().Rotation()).SetLocalPosition({0, 0, isFlat ? 0.5f : 0});
        node.Parent()->SetLocalScale(isFlat ? kFlatGrowth : 1);
    });
    MeshBuilder skin(40), wreath;
    skin.Disc(0.8f).At(0, 0, 0.01f).Colored(kit::kCyan.WithAlpha(0.1f));
    skin.Ring(0.72f, 0.8f).Colored(kit::kCyan.WithAlpha(0.35f));
    skin.Ring(0.8f, 0.83f).Colored(Color::Hex(0xc9f6ff));
    for (int i = 0; i < 4; ++i)
        wreath.Star(0.13f, 0.065f, 0.06f)
            .At(FromEuler({0, 0, 90.f * i}) * Vec3(0, 0.82f, -0.05f))
            .Colored(Color::Hex(0xffdc5a));
    const MaterialPtr light = Material::Unlit(Color::White(), Blend::Alpha);
    light->glow = 0.4f;
    light->depthTest = false;  // Or the pad would cut it off.
    Node& film = AddMesh(bubble, "Film", skin.Build(), light).node();
    Node& stars = AddMesh(bubble, "Stars", wreath.Build(), light).node();
    bubble.SetActive(false);

    auto& animator = animation.Add<Animator>();
    animator.AddState("Normal").Hidden(bubble);
    animator.AddState("Chibang", 0.9f)
        .Shown(bubble)
        .Roll(stars, {{0, 0}, {0.9f, 180, Ease::Linear}})
        .Scale(film, {{0, 1}, {0.45f, 1.05f}, {0.9f, 1}})
        .Looping();
    animator.AddState("Out", 0.3f)
        .Shown(bubble)
        .Scale(bubble, {{0, 1}, {0.3f, 1.7f}})
        .Opacity(bubble, {{0, 1}, {0.3f, 0}})
        .Then("Normal");
}

void AddHitFlash(Node& avatar, const MaterialPtr& fur) {
    Node& animation = avatar.AddChild("Hit").AddChild("Animation");
    ParticleSystem& hearts = AddBurst(animation, "Hearts", ParticleSprite::Heart, kit::kRed);
    auto& animator = animation.Add<Animator>();
    animator.AddState("Normal");
    animator.AddState("Hit_1", 0.5f)
        .At(0, [&hearts] { hearts.Play(); })
        .Tint([fur](Color color) { fur->SetColor("Color", color); }, {{0, {1, 0.55f, 0.7f}}, {0.5f, Color::White()}});
}

void AddSounds(Ball& ball) {
    for (int i = 0; i < kSoundSources; ++i) ball.ass.push_back(ball.node().AddChild("Sound").Add<AudioSource>());
    // In the order of BaseBall::AudioType.
    for (const char* sound : {"cat/score0", "cat/score1", "cat/score2", "coin", "cat/jump", "fall"}) {
        ball.acs.push_back(AudioClip::Load(std::string("Sounds/") + sound + ".wav"));
    }
}

RoleTail& AddTail(Node& avatar) {
    Node& node = avatar.AddChild("Tail").SetLocalPosition({0, -0.1f, -0.1f});
    auto& tail = node.Add<RoleTail>();
    tail.rigBuilder = node.Add<DampedChain>();
    tail.initSpacing = -0.7f;
    tail.dampPosition = 0.72f;
    tail.dampRotation = 0.8f;
    for (int i = 0; i < kTailLength; ++i) {
        tail.allRoot.push_back(node.AddChild("Anchor"));
        tail.rigBuilder->allDampeds.push_back({tail.allRoot.back()});
    }
    return tail;
}

void BuildAvatar(Node& root, const CatLook& look) {
    root.name = "Ball";
    root.layer = BaseBall::kLayer;
    root.Add<SphereCollider>(TrackMetrics::kAvatarRadius).MakeSensor();
    auto& ball = root.Add<Ball>();
    AddModel(ball, look);
    AddInvincibility(root);
    AddHitFlash(root, ball.goRenderer);
    AddSounds(ball);
    ball.roleTail = AddTail(root);
}

}  // namespace

void RegisterCats() {
    for (const CatLook& look : kCatLooks) {
        Templates::Register("Cats/" + std::string(look.name), [&look](Node& root) { BuildAvatar(root, look); });
    }
}

}  // namespace qv
