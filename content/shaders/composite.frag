// Puts the scene in the window, smoothing its edges and adding its bloom in the same pass.
in vec2 vUv;
out vec4 fragColor;

uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform vec2 uPixel;
uniform float uIntensity;

vec4 Scene(vec2 offset) { return texture(uScene, vUv + offset * uPixel); }

#ifdef EDGES
// Blurs along an edge, never across it. Pixels are shaded in blocks of two by two; each reads at its outer corner, so
// one tap apiece tells the block how the brightness slopes over four by four.
vec4 Smoothed() {
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float brightness = dot(Scene(outwards).rgb, vec3(0.35, 0.5, 0.15));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    along *= 0.72 * inversesqrt(dot(along, along) + 0.0004);
    return 0.5 * (Scene(along) + Scene(-along));
}
#else
vec4 Smoothed() { return Scene(vec2(0.0)); }
#endif

void main() {
    vec4 scene = Smoothed();
#ifdef BLOOM
    vec3 bloom = texture(uBloom, vUv).rgb;
    // The faint halo of a thin line is lifted, and what glows itself keeps its colour instead of burning out.
    bloom *= uIntensity / (0.32 + max(bloom.r, max(bloom.g, bloom.b)));
    scene.rgb += bloom * (1.0 - 0.9 * scene.rgb) * max(1.0 - 1.5 * scene.a, 0.45);
#endif
    fragColor = vec4(scene.rgb, 1.0);
}
