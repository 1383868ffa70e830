/*
 * Builds the pads and holds of the track, with one model and one set of judgement effects for each
 * theme. Lists on the tile are filled in theme order, so the same index means the same theme in
 * all of them. Reactions to the cat are Animator states, while a hold's bar is fitted to its
 * markers by a DrawnPose at each draw.
 */
#include "platform/graphics/MeshRenderer.h"
#include "platform/motion/Animator.h"
#include "run/elements/Tile.h"
#include "templates/track/DrawnPose.h"
#include "templates/track/TrackEffects.h"
#include "templates/track/TrackLook.h"

namespace qv {
namespace {

// Down by 0.28 in 0.07 s, then back by 0.4 s with a slight overshoot.
Keyframes<Vec3> Dip() { return {{0, Vec3(0)}, {0.07f, {0, -0.28f, 0}, Ease::OutQuad}, {0.4f, Vec3(0), Ease::OutBack}}; }

// The pad dips under the cat and flashes.
void AddPadModel(Node& model, const TrackLook::Pad& pad, const TrackLook& look) {
    Node& body = AddMesh(model, "Body", pad.mesh, look.solid).node();
    // The flash is a child of the body, so it dips and swells with it. It is invisible until
    // "Tile" starts it at 0.85.
    Node& flash = AddMesh(body, "Flash", pad.flash, look.light).node().SetOpacity(0);
    auto& animator = model.Add<Animator>();
    animator.AddState("Idel");
    animator.AddState("Tile", 0.4f)
        .Offset(body, Dip())
        .Scale(body, {{0, 1}, {0.07f, 1.12f, Ease::OutQuad}, {0.4f, 1}})
        .Opacity(flash, {{0, 0.85f}, {0.25f, 0, Ease::OutQuad}});
}

void AddJudgementEffects(Tile& tile, Color color) {
    tile.goModelEffect.push_back(TrackEffects::AddPerfect(tile.node(), color));
    tile.goModelGreatEffect.push_back(TrackEffects::AddGreat(tile.node(), color));
}

// Markers lie along their parent's -y.
float DepthOf(const Node& marker) { return -marker.LocalPosition().y; }

// The hold must already have its model nodes, end marker and follow markers, as all are
// dereferenced here.
void AddHoldModel(Tile& hold, int index, const TrackLook& look) {
    const TrackLook::Theme& theme = look.themes[index];
    Node& model = *hold.goModel[index];
    AddMesh(model, "Head", theme.Of(PadKind::Hold).mesh, look.solid);
    Node& tail = model.AddChild("Tail");
    AddMesh(tail, "Body", theme.Of(PadKind::HoldEnd).mesh, look.solid);
    Node& held = AddMesh(model, "Held", look.bar, theme.heldBar).node();
    Node& ahead = AddMesh(model, "Ahead", look.bar, theme.holdBar).node();
    Node& front = model.AddChild("Front");
    hold.goHoldLight.push_back(TrackEffects::AddGrind(front, theme.palette.accent));

    // The bar lights up as far as the marker that goes along with the cat.
    const Node& end = *hold.endTran;
    const Node& follow = *hold.follow[index];
    // The captured names are references to nodes, so they outlive this call. A local value
    // captured this way would dangle.
    model.Add<DrawnPose>([&](Node&, Camera&) {
        // Keeps both parts of the bar at least 0.01 long, so neither is scaled to 0. The hold must
        // be at least 0.02 long, or the clamp's bounds would cross. With the end at y = -6 and the
        // follower at -2, the lit part covers 0 to 2 and the rest 2 to 6.
        const float length = DepthOf(end), reached = std::clamp(DepthOf(follow), 0.01f, length - 0.01f);
        tail.SetLocalPosition({0, 0, length});
        held.SetLocalScale({1, 1, reached});
        ahead.SetLocalPosition({0, 0, reached}).SetLocalScale({1, 1, length - reached});
        front.SetLocalPosition({0, 0, reached});
    });
}

}  // namespace

void DressPad(Tile& pad, PadKind kind, const TrackLook& look) {
    // Floor and Follow pads get a bare mesh without an animator, so they do not dip or flash.
    const bool launches = kind != PadKind::Floor && kind != PadKind::Follow;
    Node& models = pad.node().AddChild("Models");
    for (const TrackLook::Theme& theme : look.themes) {
        pad.goModel.push_back(models.AddChild("Model"));
        if (launches) {
            AddPadModel(*pad.goModel.back(), theme.Of(kind), look);
        } else {
            ShowMesh(*pad.goModel.back(), theme.Of(kind).mesh, look.solid);
        }
        AddJudgementEffects(pad, theme.Of(kind).color);
    }
    if (kind != PadKind::FollowEnd) return;
    // It opens out to catch the cat.
    auto& animator = pad.node().Add<Animator>();
    // Squashes the parent of both themes' models, so one animator serves both and does not touch
    // the body that "Tile" moves.
    animator.AddState("FollowEnd_Normal", 0.5f).Squash(models, {{0, {0.6f, 1, 1}}, {0.5f, Vec3(1), Ease::OutBack}});
    animator.AddState("FollowEnd_Out", 0.35f).Squash(models, {{0, {1.25f, 1, 1}}, {0.35f, Vec3(1), Ease::OutBack}});
}

void DressHold(Tile& hold, const TrackLook& look) {
    for (int index = 0; index < kThemeCount; ++index) {
        AddHoldModel(hold, index, look);
        AddJudgementEffects(hold, look.themes[index].palette.pad);
    }
    auto& animator = hold.node().Add<Animator>();
    animator.AddState("Normal");
    AnimatorState& end = animator.AddState("End", 0.4f);
    for (Node* model : hold.goModel) {
        // Dips the body inside the tail, because the tail's own position is rewritten at each
        // draw. The paths must match the names given in AddHoldModel, which has to run first.
        end.Offset(*model->Find("Tail/Body"), Dip());
        end.Hidden(*model->Find("Front"));
    }
}

}  // namespace qv
