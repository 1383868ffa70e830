// The surface of a `Reflect`: the mirrored world, and its own colour where there is nothing to mirror.
#include "pixel.glsl"

in vec4 vColor;
in vec4 vClip;

uniform sampler2D _ReflectTex;

void main() {
    vec4 image = texture(_ReflectTex, 0.5 + vec2(0.5, -0.5) * vClip.xy / vClip.w);
    Output(vec4(image.rgb + vColor.rgb * (1.0 - image.a), vColor.a));
}
