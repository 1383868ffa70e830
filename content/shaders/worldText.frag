#include "pixel.glsl"

in vec4 vColor;
in vec2 vUv;
// The distance from the letter at which this layer ends travels in place of the glow.
in float vGlow;

// Distances to the edges of the letters.
uniform sampler2D Atlas;

void main() {
    float depth = texture(Atlas, vUv).r;
    float cover = clamp((depth - vGlow) / max(fwidth(depth), 0.001) + 0.5, 0.0, 1.0);
    Output(vec4(vColor.rgb, vColor.a * cover));
}
