// A sea with a slow swell, and crests that come and go.
#include "ground.glsl"
#include "hash.glsl"

void main() {
    float far = Distance();
    float rows = vWorld.z * 0.3 + uTime * 0.25 + 0.13 * sin(vWorld.x * 1.5 + vWorld.z * 0.45 + uTime * 1.4);
    float along = vWorld.x * 0.22 + floor(rows) * 0.37;
    float luck = Hash(vec2(floor(along), floor(rows)));
    float taper = 4.0 * fract(along) * (1.0 - fract(along));
    float light = Reflection(far);
    float width = taper * (luck - 0.45 + light) * 0.2 - 0.02;
    float crest = clamp((width - abs(fract(rows) - 0.75)) / fwidth(rows), 0.0, 1.0);
    float swell = abs(fract(rows + 0.25) - 0.5) * (1.0 - far * far);
    vec3 color = mix(GroundColor(far), Pattern, 0.16 * swell + crest * (0.16 + 0.5 * far + 0.15 * min(_Emission, 1.0)));
    OutputGround(mix(color, Halo, light * (0.5 + 0.5 * crest)), far);
}
