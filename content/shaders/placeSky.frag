// A level's sky: a gradient over a horizon that may be tilted, a halo round the sun, and twinkling stars.
#include "pixel.glsl"
#include "hash.glsl"

in vec3 vDirection;

uniform vec3 Up;
uniform vec3 ToSun;
uniform vec3 Zenith;
uniform vec3 Middle;
uniform vec3 Horizon;
uniform vec3 Halo;
uniform float Stars;

void main() {
    vec3 direction = normalize(vDirection);
    float height = dot(direction, Up);
    vec3 color = mix(Horizon, Middle, smoothstep(-0.05, 0.17, height));
    color = mix(color, Zenith, smoothstep(0.08, 0.42, height));
    vec3 fromSun = direction - ToSun;
    color = mix(color, Halo, 0.8 / (1.0 + 60.0 * dot(fromSun, fromSun)) - 0.06);

    vec2 grid = direction.xy * 26.0;
    float luck = Hash(floor(grid));
    vec2 offset = fract(grid) - 0.2 - 0.6 * fract(luck * vec2(17.0, 59.0));
    float twinkle = abs(fract(luck * 9.0 + uTime * 0.3) - 0.5) + 0.5;
    float star = clamp((luck * luck * luck * 0.075 * twinkle - length(offset)) * 26.0 + 0.25, 0.0, 1.0);
    Output(vec4(color + star * Stars * smoothstep(0.05, 0.22, height), 1.0));
}
