// Averages four blended taps around the pixel: one step down or up the ladder of bloom pictures.
in vec2 vUv;
out vec4 fragColor;

uniform sampler2D uSource;
uniform vec2 uReach;

vec3 Tap(float x, float y) {
    vec4 texel = texture(uSource, vUv + uReach * vec2(x, y));
#ifdef FROM_SCENE
    return texel.rgb * texel.a;
#else
    return texel.rgb;
#endif
}

void main() { fragColor = vec4(0.25 * (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)), 1.0); }
