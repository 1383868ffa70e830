// Bank upon bank of candyfloss, each with a scalloped edge that catches the moon.
#include "ground.glsl"

// How far a bank's puffs reach into the next, from 0 to 1.
float Edge(float bank) {
    vec2 puff = 2.0 * fract(vWorld.x * vec2(0.17, 0.29) + bank * vec2(0.37, 0.61) + uTime * 0.02) - 1.0;
    vec2 reach = sqrt(1.0 - puff * puff) * vec2(0.85, 0.62);
    return max(reach.x, reach.y);
}

void main() {
    float far = Distance();
    float banks = vWorld.z / 8.0;
    float bank = floor(banks);
    float beyond = fract(banks) - Edge(bank);
    float isNext = clamp(beyond / (1.5 * fwidth(banks)), 0.0, 1.0);
    float shine = mix(1.0 + 0.75 * beyond, 0.3 * beyond, isNext);
    shine = mix(shine, 0.25 + 0.75 * (fract(banks) - Edge(bank + 1.0)), isNext);
    shine = max(shine, 0.0);
    vec3 color = mix(GroundColor(far), Pattern, shine * shine * (0.13 + 0.42 * far + 0.1 * min(_Emission, 1.0)));
    OutputGround(mix(color, Halo, 0.4 * Reflection(far)), far);
}
