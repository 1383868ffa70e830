// The backdrop of the 2D view: a gradient up the screen, darkest along the lane so that the coins stand out.
#include "pixel.glsl"

in vec2 vScreen;

uniform vec3 Top;
uniform vec3 Bottom;
uniform vec3 Sides;
uniform float _Emission;

void main() {
    vec3 color = mix(Bottom, Top, smoothstep(-1.8, 2.2, vScreen.y));
    Output(vec4(mix(color, Sides, vScreen.x * vScreen.x * (0.4 + 0.2 * min(_Emission, 1.0))), 1.0));
}
