// What every fragment shader of a material is given.
uniform vec4 uFog;
uniform float uGlow;
uniform float uOpaque;
uniform float uTime;
uniform float Fog;

out vec4 fragColor;

float FogAmount(float depth) { return clamp(depth, 0.0, 1.0) * uFog.a * Fog; }

// Takes a plain colour, not premultiplied. An opaque surface has no use for alpha, and leaves there how much it blooms.
void Output(vec4 color, float glow) {
    fragColor = mix(vec4(color.rgb * color.a, color.a), vec4(color.rgb, max(glow, uGlow)), uOpaque);
}

void Output(vec4 color) { Output(color, 0.0); }
