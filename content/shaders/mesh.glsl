// What every vertex shader of a material is given.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;
layout(location = 5) in float aRim;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uFogPlane;
uniform vec4 uTint;
uniform float uTime;

uniform vec4 Color;
uniform float Alpha;

vec4 SurfaceColor() { return aColor * Color * uTint * vec4(1.0, 1.0, 1.0, Alpha); }

// 0 where the fog starts and 1 where it ends. It is clamped later, for each pixel, or large faces would get it wrong.
float FogDepth(vec3 world) { return dot(uFogPlane, vec4(world, 1.0)); }
