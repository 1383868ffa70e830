// A wet plaza with a grid of neon.
#include "ground.glsl"

void main() {
    float far = Distance();
    vec2 grid = vWorld.xz / vec2(4.0, 6.0) + 0.5;
    vec2 toLine = abs(fract(grid) - 0.5);
    vec2 line = clamp(1.2 - toLine / fwidth(grid), 0.0, 1.0);
    float spill = 0.5 - min(toLine.x, toLine.y);
    float neon = (0.6 * max(line.x, line.y) + 3.0 * spill * spill * spill) * (0.2 + 0.2 * min(_Emission, 1.0));
    vec3 color = mix(GroundColor(far), Pattern, neon * smoothstep(0.95, 0.6, far) * (0.45 + far));
    OutputGround(mix(color, Halo, Reflection(far) * (0.35 + 0.5 * toLine.y)), far);
}
