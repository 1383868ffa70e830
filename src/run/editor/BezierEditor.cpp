/*
 * Samples a Bezier curve through repeated linear interpolation and writes the points to a line
 * renderer on every frame, so the line follows its four nodes.
 */
#include "run/editor/BezierEditor.h"

#include "platform/graphics/LineRenderer.h"
#include "platform/scene/Node.h"

namespace qv {

// With three points the curve is quadratic: t = 0.5 gives p0/4 + p1/2 + p2/4. The four-point
// overload blends two of these.
Vec3 BezierEditor::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 BezierEditor::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Lerp(CalculateCubicBezierPoint(t, p0, p1, p2), CalculateCubicBezierPoint(t, p1, p2, p3), t);
}

void BezierEditor::OnStart() {
    if (!lineRenderer) lineRenderer = node().Get<LineRenderer>();
    if (lineRenderer) lineRenderer->order = layerOrder;
}

void BezierEditor::OnFrame() {
    // With a node or the renderer missing, the points drawn last stay.
    if (!lineRenderer || std::ranges::any_of(controlPoint, [](const Ref<Node>& point) { return !point; })) return;
    const auto at = [this](int index) { return controlPoint[index]->Position(); };
    lineRenderer->points.clear();
    for (int i = 1; i < _segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segmentNum);
        lineRenderer->points.push_back(CalculateCubicBezierPoint(t, at(0), at(1), at(2), at(3)));
    }
}

}  // namespace qv
