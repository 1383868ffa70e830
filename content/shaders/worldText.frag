#include "pixel.glsl"

in vec4 vColor;
in vec2 vUv;

// Distances to the letters' edges, and the value of it at which this layer ends.
uniform sampler2D Atlas;
uniform float Edge;

void main() {
    float depth = texture(Atlas, vUv).r;
    float cover = clamp((depth - Edge) / max(fwidth(depth), 0.001) + 0.5, 0.0, 1.0);
    Output(vec4(vColor.rgb, vColor.a * cover));
}
