// Bars that leap out of the ring on each beat. "XBC" shuffles their heights, and "Pulse" lets them sink again.
#include "pixel.glsl"
#include "hash.glsl"

in vec4 vColor;
in vec2 vUv;

uniform float Power;
uniform float XBC;
uniform float Pulse;

// Each bar is a quad: the whole part of u numbers it, and v runs outwards.
void main() {
    float luck = Hash(vec2(floor(vUv.x), floor(XBC * 90.0)));
    float idle = 0.14 + 0.07 * sin(floor(vUv.x) * 0.785 + uTime * 2.5);
    float height = min(idle + Pulse * Power * (0.15 + 0.45 * luck), 1.0);
    float inside = clamp((height - vUv.y) * 30.0, 0.0, 1.0) * smoothstep(0.5, 0.25, abs(fract(vUv.x) - 0.5));
    Output(vec4(vColor.rgb, vColor.a * inside));
}
