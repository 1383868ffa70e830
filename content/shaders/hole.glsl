#include "canvas.glsl"

// The tutorial's shade at so many units outside its hole, with a bright line round the hole.
vec4 Shade(float outside, float edgeWidth) {
    const vec4 dusk = vec4(0.08, 0.03, 0.19, 1.0) * 0.76;
    const vec4 line = vec4(1.0, 0.89, 0.48, 1.0);
    float glow = (1.0 - smoothstep(0.0, edgeWidth * 2.0, outside)) * 0.35 + (1.0 - smoothstep(6.0, 9.0, outside)) * 0.65;
    return mix(dusk, line, glow) * smoothstep(0.0, 3.0, outside) * vColor;
}

float OutsideRectangle(vec2 center, vec2 halfSize) { return length(max(abs(vCanvas - center) - halfSize, 0.0)); }
