#include "canvas.glsl"

// 1 where the picture has been rubbed away.
uniform sampler2D Scratched;

void main() {
    float gone = texture(Scratched, vUv).r;
    vec4 foil = texture(Sprite, vUv, -0.45) * vColor;
    // The torn edge is a shade darker.
    foil.rgb *= 1.0 - 0.6 * gone;
    oColor = foil * (1.0 - gone);
}
