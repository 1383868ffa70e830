// A model that fills with its colours from the feet up, with a bright line at the level.
#include "toon.glsl"

in float vHeight;

uniform float _Lerp;
uniform float Bottom;
uniform float Top;
uniform vec3 EmptyColor;

void main() {
    vec4 albedo = Albedo();
    float above = (vHeight - Bottom) / (Top - Bottom) - _Lerp;
    float unfinished = step(_Lerp, 0.999);
    float empty = max(smoothstep(0.0, 0.006, above), step(_Lerp, 0.001)) * unfinished;
    float line = (1.0 - smoothstep(0.01, 0.03, abs(above))) * unfinished * step(0.001, _Lerp);
    vec3 ghost = EmptyColor * (0.55 + 0.6 * dot(albedo.rgb, vec3(0.33)));
    OutputLit(vec4(mix(mix(albedo.rgb, ghost, empty), vec3(1.0, 0.93, 0.62), line), albedo.a), max(vGlow, line));
}
