// What the grounds far below the track have in common. They ride with the rig and take their patterns from the world,
// so they seem to stand still.
#include "pixel.glsl"

in vec3 vWorld;
in vec3 vLocal;

uniform vec3 Near;
uniform vec3 Far;
uniform vec3 Horizon;
uniform vec3 Pattern;
uniform vec3 Halo;
// The music's loudness.
uniform float _Emission;

// 0 at the bottom of the screen and 1 at the horizon.
float Distance() { return clamp(1.06 - 17.0 / max(vLocal.z, 1.0), 0.0, 1.0); }

vec3 GroundColor(float far) { return mix(Near, Far, far * far); }

// The path of light that leads to the sun.
float Reflection(float far) {
    float aside = vLocal.x / (vLocal.z * 0.075 + 1.0);
    return 0.8 * far * far * far / (1.0 + aside * aside * aside * aside);
}

void OutputGround(vec3 color, float far) { Output(vec4(mix(color, Horizon, smoothstep(0.83, 1.03, far)), 1.0)); }
