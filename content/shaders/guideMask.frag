#include "hole.glsl"

// 0: a circle, with _Origin as its centre, radius and edge width. 1: a rectangle, as left, bottom, right and top.
uniform int _MaskType;
uniform vec4 _Origin;

void main() {
    if (_MaskType == 0) {
        oColor = Shade(distance(vCanvas, _Origin.xy) - _Origin.z, max(_Origin.w, 1.0));
    } else {
        oColor = Shade(OutsideRectangle((_Origin.xy + _Origin.zw) / 2.0, (_Origin.zw - _Origin.xy) / 2.0), 20.0);
    }
}
