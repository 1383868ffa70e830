#include "mesh.glsl"

uniform float Rainbow;
uniform float Emission;
uniform float Rim;

out vec4 vColor;
out vec2 vUv;
out vec3 vNormal;
out vec3 vToEye;
out float vHeight;
out float vGlow;
out float vRim;
out float vFog;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vColor = SurfaceColor();
    // Dark features such as the eyes keep their colour under the rainbow.
    vec3 hue = 0.68 + 0.32 * cos(world.y * 4.0 + world.x * 2.0 - uTime * 7.0 + vec3(0.0, 2.09, 4.19));
    float rainbow = Rainbow * smoothstep(0.1, 0.3, dot(vColor.rgb, vec3(0.33)));
    vColor.rgb = mix(vColor.rgb, hue, 0.8 * rainbow);
    vGlow = clamp(aGlow + Emission + 0.3 * rainbow, 0.0, 1.0);
    vUv = aUv;
    vNormal = normalize(uNormalMatrix * aNormal);
    vToEye = normalize(uEye - world);
    // Level faces get no rim, or a pad would turn white as it is seen from afar.
    vRim = Rim * aRim * min(1.0, 8.0 - 8.0 * vNormal.y);
    vHeight = world.y;
    vFog = FogDepth(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
