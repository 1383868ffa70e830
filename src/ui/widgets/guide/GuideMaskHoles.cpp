/*
 * Puts up a mask image and cuts one hole in it, a circle or a rectangle, by writing the shape and
 * its numbers to the image's material. Both shapes go through ShowGuideMask, which builds the mask
 * if there is none, and then CutHole, which also hands over the target. OnFrame narrows a circle
 * until it settles and then runs Tweencallback; for a rectangle it runs it on the next frame.
 * CloseGuideMask destroys the mask, so the next hole builds a new one.
 */
#include <utility>

#include "platform/core/Time.h"
#include "platform/graphics/Material.h"
#include "platform/widgets/Canvas.h"
#include "ui/widgets/guide/EventPenetrate.h"
#include "ui/widgets/guide/GuideMask.h"

namespace qv {
namespace {

// A circle starts so much too wide, shrinks at this rate, and counts as settled when it is this close.
constexpr float kStartMargin = 1000;
constexpr float kShrinkRate = 5;
constexpr float kSettledMargin = 25;
constexpr float kEdgeWidth = 20;

}  // namespace

Vec2 GuideMask::WorldToCanvasPos(Vec2 world) const { return Vec2(_canvas->node().ToLocal({world, 0})); }

// Also stores the point in vec, which is all that the callers here use.
Vec2 GuideMask::GetTargetCenter(const Node& rect) { return vec = WorldToCanvasPos(rect.WorldRect().Center()); }

float GuideMask::GetTargetRad(const Node& rect) const {
    // Half the diagonal, so the circle passes through the corners: a target of 60 by 80 on the
    // canvas gives 50.
    return glm::distance(WorldToCanvasPos(rect.WorldRect().min), WorldToCanvasPos(rect.WorldRect().max)) / 2;
}

void GuideMask::CreateCircleMaskoffset(Node* target, float offset, Callback<> ready) {
    IsStart();
    if (target) GetTargetCenter(*target);
    CreateCircleMaskPos(target, offset, 0, 0, std::move(ready));
}

void GuideMask::CreateCircleMaskPos(Node* target, float offset, float x, float y, Callback<> ready) {
    if (!target) return;
    CreateCircleMask(WorldToCanvasPos(target->WorldRect().Center() + Vec2(x, y)), GetTargetRad(*target) + offset,
                     target);
    Tweencallback = std::move(ready);
}

void GuideMask::CreateCircleMask(Vec2 pos, float rad, Node* target) {
    ShowGuideMask();
    SetActive({goBG, guide}, true);
    ShowTween = true;
    CurRadNum = rad;
    CutHole(Hole::Circle, {pos, rad + kStartMargin, kEdgeWidth}, target);
}

void GuideMask::CreateRectangleMask(Node& target, Callback<> ready) {
    CreateRectangleMaskRect(WorldToCanvasPos(target.WorldRect().min), WorldToCanvasPos(target.WorldRect().max), target);
    Tweencallback = std::move(ready);
}

void GuideMask::CreateRectangleMaskRect(Vec2 pos1, Vec2 pos2, Node& target) {
    ShowGuideMask();
    callback = true;
    // The two corners fill the vector that holds centre, radius and edge for a circle;
    // ShowGuideMask has cleared ShowTween, so OnFrame won't shrink them.
    CutHole(Hole::Rectangle, {pos1, pos2}, &target);
    GetTargetCenter(target);
}

void GuideMask::CutHole(Hole shape, Vec4 origin, Node* target) {
    ev->SetTargetImage(target);
    guide->SetSizeDelta({0, 0});
    _materia->SetInt("_MaskType", static_cast<int>(shape)).SetVector("_Origin", origin);
}

void GuideMask::ShowGuideMask() {
    ShowTween = false;
    if (guide) return;
    _rawImage = Instantiate<Image>(goGuideSystem, goParent);
    _rawImage->color = Color::White();
    guide = _rawImage->node();
    _materia = _rawImage->material;
    ev = guide->Get<EventPenetrate>();
}

void GuideMask::CloseGuideMask() {
    if (!guide) return;
    CutHole(Hole::Rectangle, Vec4(0), nullptr);
    std::exchange(guide, nullptr)->Destroy();
    IsStart();
}

void GuideMask::SetTargetNil() {
    if (ev) ev->SetTargetImage(nullptr);
}

void GuideMask::OnFrame() {
    if (ShowTween && guide) ShrinkCircle();
    if (std::exchange(callback, false)) Tweencallback();
}

void GuideMask::ShrinkCircle() {
    Vec4 origin = _materia->GetVector("_Origin");
    if (origin.z <= CurRadNum + kSettledMargin) {
        // Cleared first, so that the callback can start another circle.
        ShowTween = false;
        Tweencallback();
        return;
    }
    // For a final radius of 100 the circle starts at 1100; a frame of 0.02 s covers a tenth of the
    // gap, giving 1000. The clamp stops a frame longer than 0.2 s from overshooting.
    origin.z = Lerp(origin.z, CurRadNum, Clamp01(Time::Delta() * kShrinkRate));
    _materia->SetVector("_Origin", origin);
}

}  // namespace qv
