// Hides the cut between the views: dots swell until they meet, beginning at "Center".
#include "canvas.glsl"

uniform float Alpha;
uniform vec2 Center;
uniform vec3 Inner;
uniform vec3 Outer;

void main() {
    vec2 grid = mat2(1.0, 1.0, -1.0, 1.0) * vCanvas / 150.0;
    float away = min(length(vCanvas - Center) / 1400.0, 1.0);
    float radius = Alpha * 1.85 - away * 1.05;
    float cover = clamp((radius - length(fract(grid) - 0.5)) * 50.0, 0.0, 1.0);
    float ripple = smoothstep(0.22, 0.28, abs(fract(away * 6.0 - Alpha * 1.5) - 0.5));
    vec3 color = mix(Inner, Outer, min(away * 1.1 + 0.14 * ripple, 1.0));
    oColor = vec4(mix(vec3(1.0), color, smoothstep(0.0, 0.3, away)), 1.0) * cover * vColor.a;
}
