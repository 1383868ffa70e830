#include "hole.glsl"

uniform vec4 _Center;
// Half the hole's width and height.
uniform float _SliderX;
uniform float _SliderY;

void main() { oColor = Shade(OutsideRectangle(_Center.xy, vec2(_SliderX, _SliderY)), 20.0); }
