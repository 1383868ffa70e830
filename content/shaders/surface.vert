#include "mesh.glsl"

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec4 vClip;
out float vGlow;
out float vFog;

void main() {
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vLocal = aPosition;
    vNormal = normalize(uNormalMatrix * aNormal);
    vColor = SurfaceColor();
    vUv = aUv;
    vGlow = aGlow;
    vFog = FogDepth(vWorld);
    vClip = uViewProjection * vec4(vWorld, 1.0);
    gl_Position = vClip;
}
