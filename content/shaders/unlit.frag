#include "pixel.glsl"
#include "albedo.glsl"

in float vGlow;
in float vFog;

void main() {
    vec4 color = Albedo();
    // Fog covers a solid surface and thins out one that is seen through.
    float fog = FogAmount(vFog);
    Output(vec4(mix(color.rgb, uFog.rgb, fog * uOpaque), color.a * (1.0 - fog)), vGlow * (1.0 - fog));
}
