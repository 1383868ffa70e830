// A hold's bar: bright edges, the Perfect lane down its middle, and arrows that run along it.
#include "pixel.glsl"

in vec4 vColor;
in vec3 vLocal;
in vec3 vWorld;

uniform vec3 Lane;
uniform float LaneWidth;
uniform float HalfWidth;

void main() {
    float aside = abs(vLocal.x);
    float pixel = fwidth(vLocal.x) + 0.001;
    float lane = clamp((LaneWidth - aside) / pixel, 0.0, 1.0);
    float edge = clamp((aside - HalfWidth + 0.1) / pixel, 0.0, 1.0);
    float arrow = smoothstep(0.2, 0.13, abs(fract((vWorld.z + aside * 1.1) * 0.6 - uTime * 1.2) - 0.5));
    vec3 color = mix(mix(vColor.rgb, Lane, max(lane, 0.3 * arrow)), vec3(1.0), max(edge * 0.85, arrow * lane * 0.7));
    Output(vec4(color, vColor.a), 0.2 + 0.5 * edge);
}
