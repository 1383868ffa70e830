#include "pixel.glsl"
#include "albedo.glsl"

in vec3 vNormal;
in vec3 vToEye;
in float vGlow;
in float vFog;

uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec3 uRim;
uniform float Rim;
uniform float Gloss;

void OutputLit(vec4 albedo, float glow) {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToLight);
    // A soft step from shade to light, on a gentle slope that keeps both sides round.
    float light = 0.62 * smoothstep(-0.02, 0.3, facing) + 0.22 * facing + 0.18;
    // Shade deepens a colour instead of greying it.
    vec3 shade = uAmbient * (0.8 + 0.2 * albedo.rgb);
    vec3 color = albedo.rgb * mix(shade, uLight, max(light, glow));

    // Level faces get no rim, or a pad would turn white as it is seen from afar.
    float edge = smoothstep(0.5, 0.92, 1.0 - dot(normal, vToEye)) * min(1.0, 8.0 - 8.0 * normal.y);
    float spot = smoothstep(0.955, 0.985, dot(normal, normalize(uToLight + vToEye)));
    color += (1.0 - color) * min(uRim * (edge * Rim) + spot * Gloss, 1.0);

    float fog = FogAmount(vFog);
    Output(vec4(mix(color, uFog.rgb, fog), albedo.a), glow * (1.0 - fog));
}
