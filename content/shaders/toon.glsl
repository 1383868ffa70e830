#include "pixel.glsl"
#include "albedo.glsl"

in vec3 vNormal;
in vec3 vToEye;
in float vGlow;
in float vRim;
in float vFog;

uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec3 uRim;
uniform float Gloss;

void OutputLit(vec4 albedo, float glow) {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToLight);
    // A soft step from shade to light, on a gentle slope that keeps both sides round.
    float light = 0.62 * smoothstep(0.08, 0.42, facing) + 0.3 * facing + 0.12;
    // Shade deepens a colour instead of greying it.
    vec3 shade = uAmbient * (0.8 + 0.2 * albedo.rgb);
    vec3 color = albedo.rgb * mix(shade, uLight, max(light, glow));

    float edge = smoothstep(0.38, 0.8, 1.0 - dot(normal, vToEye)) * vRim;
    float spot = smoothstep(0.955, 0.985, dot(normal, normalize(uToLight + vToEye)));
    color += (1.0 - color) * min(uRim * (0.45 + 0.55 * albedo.rgb) * edge + spot * Gloss, 1.0);

    float fog = FogAmount(vFog);
    Output(vec4(mix(color, uFog.rgb, fog), albedo.a), glow * (1.0 - fog));
}
