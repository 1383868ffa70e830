#include "pixel.glsl"

in vec3 vDirection;
in vec4 vColor;

uniform vec3 Zenith;
uniform vec3 Middle;
uniform vec3 Horizon;
uniform vec3 Ground;

void main() {
    float height = normalize(vDirection).y;
    vec3 color = mix(Horizon, Middle, smoothstep(-0.02, 0.16, height));
    color = mix(color, Zenith, smoothstep(0.08, 0.42, height));
    color = mix(color, Ground, smoothstep(-0.02, 0.25, -height));
    Output(vec4(color, 1.0) * vColor);
}
