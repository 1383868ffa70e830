#include "canvas.glsl"

// A slanted band of light that crosses the picture as _Percent goes from 0 to 1.
uniform float _Percent;
uniform float _Angle;
uniform float _Width;
uniform vec4 _ShineColor;

void main() {
    float slant = tan(radians(_Angle));
    float halfWidth = max(_Width / 200.0, 0.001);
    float reach = 0.5 + abs(slant) / 2.0 + halfWidth;
    float across = vUv.x - 0.5 + (vUv.y - 0.5) * slant - mix(-reach, reach, _Percent);
    float light = (1.0 - smoothstep(0.0, halfWidth, abs(across))) * _ShineColor.a;
    vec4 picture = texture(Sprite, vUv, -0.45) * vColor;
    oColor = vec4(mix(picture.rgb, _ShineColor.rgb * picture.a, light), picture.a);
}
