#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/motion/Animator.h"
#include "run/elements/FollowMid.h"
#include "run/elements/HoldPointItem.h"
#include "run/elements/Partner.h"
#include "run/elements/Pickable.h"
#include "templates/track/DrawnPose.h"
#include "templates/track/TrackEffects.h"
#include "templates/track/TrackLook.h"

namespace qv {
namespace {

constexpr float kHoverHeight = 0.42f;
constexpr Color kCoinLight = Color::Hex(0xffd45a);

// From -1 to 1. Neighbours along the track swing a little apart, so that a line of them ripples.
float Swing(const Node& node, double pace) {
    return static_cast<float>(std::sin(Time::Now() * pace + node.Position().z * 0.6));
}

// Faces the camera of either view, and rocks from side to side to catch the light.
Node& AddHover(Node& element, const char* name) {
    Node& hover = element.AddChild(name).SetLocalPosition({0, kHoverHeight, 0});
    hover.Add<DrawnPose>([](Node& node, Camera& camera) {
        node.SetLocalRotation(camera.node().Rotation() * FromEuler({0, 32 * Swing(node, 4), 0}));
    });
    return hover;
}

Node& AddHalo(Node& parent, const TrackLook& look, Color color, float size) {
    MeshRenderer& halo = AddMesh(parent, "Halo", Mesh::Quad(), look.halo, {0, 0, 0.1f});
    halo.tint = color;
    return halo.node().SetLocalScale(size);
}

}  // namespace

void Dress(Pickable& coin, const TrackLook& look) {
    for (const TrackLook::Theme& theme : look.themes) {
        Node& model = AddHover(coin.node(), "Model");
        ShowMesh(model, look.coin, look.solid);
        AddHalo(model, look, theme.palette.neon.WithAlpha(0.45f), 1.5f);
        coin.goModel.push_back(model);
        coin.goModelEffect.push_back(TrackEffects::AddCollected(coin.node(), kCoinLight, 7));
    }
}

void Dress(HoldPointItem& point, const TrackLook& look) {
    Node& gems = AddHover(point.node(), "Gems");
    for (const TrackLook::Theme& theme : look.themes) {
        point.goModel.push_back(AddMesh(gems, "Model", theme.gem, look.solid).node());
    }
    point.goPoints = {gems};
    // A point sets off all its effects at once, so it has one for both themes.
    point.goModelEffect = {TrackEffects::AddCollected(point.node(), kCoinLight, 7)};
    point.goModelGreatEffect = {TrackEffects::AddCollected(point.node(), Color::White(0.5f), 2)};
}

void Dress(FollowMid& bead, const TrackLook& look) {
    Node& sphere = bead.node().AddChild("Sphere");
    bead.goSphere = {sphere};
    for (const TrackLook::Theme& theme : look.themes) {
        Node& model = sphere.AddChild("Model");
        AddMesh(model, "Bead", theme.bead, look.solid, {0, kHoverHeight, 0});
        // There is no ground under a bead, so a hoop shows where it stands.
        AddMesh(model, "Hoop", look.hoop, look.light).tint = theme.palette.accent;
        bead.goModel.push_back(model);

        Node& beacon = AddHover(bead.node(), "Beacon");
        AddHalo(beacon, look, theme.palette.accent, 2.2f);
        bead.goParticle.push_back(beacon);
        bead.goModelEffect.push_back(TrackEffects::AddCollected(bead.node(), theme.palette.accent, 8));
    }
}

void Dress(Partner& partner, const TrackLook& look) {
    Node& turntable = partner.node().AddChild("Turntable");
    turntable.Add<DrawnPose>([](Node& node, Camera&) { node.SetLocalEuler({0, 35 * Swing(node, 2.5), 0}); });
    partner.goModelParent->SetParent(&turntable, Node::Keep::LocalPose);
    partner.goModelParent->SetLocalScale(1.4f);
    Node& model = AddMesh(turntable, "Model", look.stand, look.solid).node();
    auto& animator = model.Add<Animator>();
    animator.AddState("Idel");
    animator.AddState("Tile", 0.25f)
        .Scale(model, {{0, 1}, {0.25f, 2.2f, Ease::OutQuad}})
        .Opacity(model, {{0, 1}, {0.25f, 0}});
    // The map does not tell a partner of the theme, so one model serves both.
    partner.goModel = {model, model};
}

}  // namespace qv
