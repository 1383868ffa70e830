// Bank upon bank of candyfloss, each with a scalloped edge that catches the moon.
#include "ground.glsl"

// How far a bank's puffs reach towards the next, from 0 to 1.
float Edge(float bank) {
    vec2 puff = 2.0 * fract(vWorld.x * vec2(0.075, 0.2) + bank * vec2(0.37, 0.61) + uTime * 0.02) - 1.0;
    vec2 reach = sqrt(1.0 - puff * puff);
    return 0.55 * reach.x + 0.33 * reach.y;
}

void main() {
    float far = Distance();
    float banks = vWorld.z / 13.0;
    float beyond = fract(banks) - Edge(floor(banks));
    float isNext = clamp(beyond / (1.5 * fwidth(banks)), 0.0, 1.0);
    float rim = smoothstep(-0.16, 0.0, beyond) * (1.0 - isNext);
    float shine = 0.42 * (fract(banks) + 1.0 - isNext) + 0.22 * rim;
    vec3 color = mix(GroundColor(far), Pattern, shine * shine * (0.1 + 0.55 * far + 0.06 * min(_Emission, 1.0)));
    OutputGround(mix(color, Halo, 0.3 * Reflection(far)), far);
}
