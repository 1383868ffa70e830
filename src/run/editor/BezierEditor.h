#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace qv {

class LineRenderer;

// Shows the cubic curve through four nodes as a line, following them as they are moved.
class BezierEditor : public Component {
public:
    enum class BezierType { None, StraighLine, TwoBezier, ThreeBezier };

    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

    BezierType bezierType = BezierType::None;
    std::array<Ref<Node>, 4> controlPoint;
    // The node's own, if left empty.
    Ref<LineRenderer> lineRenderer;
    int layerOrder = 0;
    int _segmentNum = 101;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace qv
