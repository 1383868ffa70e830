// The whirlpool in a portal, on a disc.
#include "pixel.glsl"

in vec4 vColor;
in vec2 vUv;

uniform vec3 Arms;

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float radius = length(point);
    float arm = smoothstep(-0.25, 0.25, sin(atan(point.y, point.x) * 4.0 + radius * 11.0 + uTime * 5.0));
    vec3 color = mix(vec3(1.0), mix(vColor.rgb, Arms, arm), smoothstep(0.03, 0.6, radius));
    Output(vec4(color, vColor.a));
}
