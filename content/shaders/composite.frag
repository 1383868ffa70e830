// Puts the scene in the window, smoothing its edges and adding its bloom in the same pass.
in vec2 vUv;
out vec4 fragColor;

uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform vec2 uPixel;
uniform float uIntensity;

vec3 Scene(vec2 offset) { return texture(uScene, vUv + offset * uPixel).rgb; }
float Brightness(vec2 offset) { return dot(Scene(offset), vec3(0.3, 0.55, 0.15)); }

void main() {
#ifdef EDGES
    float a = Brightness(vec2(-0.5, -0.5)), b = Brightness(vec2(0.5, -0.5)), c = Brightness(vec2(-0.5, 0.5)), d = Brightness(vec2(0.5, 0.5));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along *= 0.6 / (length(along) + 0.03);
    vec3 color = 0.5 * (Scene(along) + Scene(-along));
#else
    vec3 color = Scene(vec2(0.0));
#endif
#ifndef NOBLOOM
    color += texture(uBloom, vUv).rgb * uIntensity * (1.0 - 0.75 * color);
#endif
    fragColor = vec4(color, 1.0);
}
