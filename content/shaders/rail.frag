// A line of light along the track: a hot core in a soft halo, with brighter stretches that stream past.
#include "pixel.glsl"

in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;

uniform float _Emission;

void main() {
    float aside = abs(vUv.x * 2.0 - 1.0);
    float core = clamp((0.09 - aside) / fwidth(vUv.x * 2.0) + 0.6, 0.0, 1.0);
    float halo = (1.0 - aside) * (1.0 - aside);
    float dash = smoothstep(0.3, 0.5, abs(fract(vWorld.z / 6.0) - 0.5));
    float light = core + halo * (0.3 + 0.25 * dash + 0.3 * min(_Emission, 1.0));
    Output(vec4(mix(vColor.rgb, vec3(1.0), core * (0.25 + 0.5 * dash)), vColor.a * min(light, 1.0)));
}
